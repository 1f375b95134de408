#pragma once

#include "engine/core/Ref.h"
#include "skills/SkillEnums.h"

class IEntity;

/// A requested change of hit points.
struct HpUpdate {
    /// Negative for damage.
    int Amount = 0;
    /// The id of the fighter that causes it; -1 for none. Not 0: that is the first fighter's id, and a change that
    /// nobody caused, such as a tile's, would count as dealt by that fighter, whose orbs would answer it.
    int OnTurnId = -1;
    ::DamageType DamageType = ::DamageType::Neutral;
    bool IsCritical = false;
    /// Ignores resistance.
    bool IsPiercing = false;
};

/// A change of hit points that has happened.
struct HpUpdateData {
    Ref<IEntity> Entity;
    ::DamageType DamageType = ::DamageType::Neutral;
    int OnTurnId = -1;
    bool IsCritical = false;
    int Previous = 0;
    int Current = 0;
    /// Below zero after an overkill, above the maximum after an overheal.
    int CurrentNoLimit = 0;
    /// The change after resistance, not clamped; zero when only the maximum has changed.
    int Difference = 0;
    /// Negative by what resistance kept off.
    int Resisted = 0;
};

/// What a hit did, for the skill that dealt it.
struct HpUpdateResult {
    bool IsDead = false;
    /// False after a hit that was absorbed or wholly resisted.
    bool IsUpdated = false;
};
