#pragma once

#include "engine/scene/Component.h"
#include "hero/filters/FilterUI.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "hero/selection/SkillCardUI.h"

class Skills;

/// The skills tab of the hero menu, where the player reads, unlocks and selects skills. The cell of skill 17 is the
/// widget "skill17".
class SkillSelectionUI : public Component, public CharacterCategoryPanel {
public:
    /// With null when the card is hidden.
    Event<const ScriptableSkill*> OnShowSkillDetails;
    /// The player selected (true) or deselected a skill.
    Event<const ScriptableSkill&, bool> OnSkillSelected;
    Event<> OnHelpClicked;

    void ShowSkillDetailsId(int skillId, bool scroll);
    /// Stops the list from being dragged or scrolled, for a tutorial that points into it.
    void LockList(bool locked) { m_Grid.Set("interactive", !locked); }
    void ResetSelectionsClick();

    CharacterUICategory GetCategory() const override { return CharacterUICategory::Skills; }
    void Open(bool open) override;
    void ShowEntry(int skillId) override { ShowSkillDetailsId(skillId, true); }
    bool CanBackPress() const override;

private:
    void OnCreate() override;
    void Fill(const FilterData& filter);
    void Refresh();
    void SelectSkillClick();
    void SelectSkill(const ScriptableSkill& skill, bool select);

    Ref<Skills> m_Skills;
    std::vector<const ScriptableSkill*> m_Listed;

    ui::View m_View{"hero/selection/SkillSelectionUI.qml", HeroDocks::Category};
    ui::List m_Grid{m_View, "skills"};
    ui::Button m_SelectButton{m_View, "selectSkill"};
    ui::Button m_HelpButton{m_View, "skillHelp"};
    FilterButtonUI m_FilterButton{m_View, "skillFilters", FilterCategory::Skills};
    SkillCardUI m_SkillCard{m_View, "skillCard"};
};
