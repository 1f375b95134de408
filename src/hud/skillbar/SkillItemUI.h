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
    /// Off while the bar is busy, or while a tutorial wants another button.
    bool IsClickable = false;

    bool IsAvailable() const { return CooldownLeft == 0 && HasAP && IsMyTurn && IsClickable; }
    /// The `objectName` of its button, for pointing at it.
    std::string GetWidgetName() const;
    ui::Props ToRow(bool isSelected) const;
};
