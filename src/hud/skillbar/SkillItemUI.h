#pragma once

#include "engine/ui/Value.h"

class Companion;
class ScriptableSkill;

/// One button of the skill bar: a skill, or the call of a companion.
struct SkillItemUI {
    const ScriptableSkill* Skill = nullptr;
    /// Null for a plain skill.
    const ::Companion* Companion = nullptr;
    /// In rounds; 0 when it is ready.
    int CooldownLeft = 0;
    bool HasAP = false;
    bool IsMyTurn = false;
    /// Off while the bar is busy.
    bool IsClickable = false;
    /// A tutorial wants another button.
    bool IsBarred = false;

    bool IsAvailable() const { return CooldownLeft == 0 && HasAP && IsMyTurn && IsClickable && !IsBarred; }
    /// The `objectName` of its button, for pointing at it.
    static std::string GetWidgetName(const ScriptableSkill& skill);
    std::string GetWidgetName() const { return GetWidgetName(*Skill); }
    ui::Props ToRow(bool isSelected) const;
};
