#pragma once

#include "foundation/input/LongTapDetector.h"

class ScriptableSkill;

/// The handle to the skill screen's large card. A long press zooms in on it.
class SkillCardUI : public LongTapDetector {
public:
    SkillCardUI(ui::View& view, std::string name);

    /// Null hides the card. Showing another skill turns it over.
    void Show(const ScriptableSkill* skill);
    const ScriptableSkill* ShownSkill() const { return m_ShownSkill; }
    /// Follows the collection and the shard balance.
    void Refresh();
    void DoSelectEffect(bool select) { (select ? m_PopClip : m_PopOutClip).Play(); }

    /// Each has a `sprite`, a `name` and a `text`. Range, area and critical chance are left out when they are 0.
    static std::vector<ui::Props> GetStatLines(const ScriptableSkill& skill);

private:
    const ScriptableSkill* m_ShownSkill = nullptr;
    ui::Clip m_SwitchClip;
    ui::Clip m_PopClip;
    ui::Clip m_PopOutClip;
};
