#pragma once

#include <vector>

class ScriptableSkill;

/// One card of a draft.
struct SkillDraftChoice {
    const ScriptableSkill* NewSkill = nullptr;
    /// The hero's skill that it would replace; null while the hero has room.
    const ScriptableSkill* OldSkill = nullptr;
};

/// The cards of one pick.
using SkillDraftEntry = std::vector<SkillDraftChoice>;
