/*
 * Carries the facts of a match, or of its loot, to the goals that judge them.
 */
#pragma once

#include "contract/GameMode.h"
#include "engine/core/Ref.h"
#include "rewards/obtainables/Obtainable.h"

class IEntity;

enum class AchievementTrigger { OnMatchEnded, OnSkillLaunched, OnRolledLoot };

enum class AchievementRestriction {
    None,
    NoPet,
    OnlyEpicItems,
    OnlyLightSkills,
    OnlyVoidSkills,
    OnlyDarkSkills,
    NoCompanions,
};

/// What a match tells the achievements about itself.
struct AchievementUpdateData {
    AchievementTrigger Trigger = AchievementTrigger::OnMatchEnded;
    ::GameMode GameMode = ::GameMode::Adventure;
    /// Null when the hero is dead.
    Ref<IEntity> PlayerEntity;
    bool IsWin = false;
    int Difficulty = 0;
    // A stage, opponent or raid id, depending on the mode.
    int LevelId = 0;
    // Compared with floors in the tower and waves in the draft.
    int Score = 0;
    // Must include None for unrestricted victory goals to be met.
    std::vector<AchievementRestriction> PassedRestrictions;
    Obtainables Rewards;
};
