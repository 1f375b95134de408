#pragma once

#include "engine/ui/Widgets.h"

class IEntity;
class ScriptableSkill;

/// What a `SkillCard` (import foundation.cards) takes as its `card`; with a caster, the numbers are that caster's.
/// The same value fills a `SkillIcon`.
ui::Props SkillCardProps(const ScriptableSkill& skill, const IEntity* caster = nullptr);

/// A handle to a `SkillCard` that stands by itself in a view. Its zoom button opens the `ZoomedSkillCardUI`, and its
/// info rows go whenever it is hidden.
class GenericSkillCardUI : public ui::Widget {
public:
    GenericSkillCardUI(ui::View& view, std::string name);

    /// Leaves the info rows as they are.
    void SetData(const ScriptableSkill& skill, const IEntity* caster = nullptr);
    /// Adds a row under the description, such as "Unlocks at" and "Level 5".
    void CreateInfoItem(const std::string& title, const std::string& content);
    /// Removes every such row.
    void DestroyInfoItem();

private:
    const ScriptableSkill* m_Skill = nullptr;
    std::vector<ui::Props> m_InfoItems;
};
