#pragma once

#include "engine/scene/Component.h"
#include "entities/stats/ObscuredStats.h"

class Hex;
enum class DamageType;

/// A fighter's stats. The getters give the live values, which statuses and tiles change.
class IEntityStats : public Component {
public:
    virtual int GetRange() const = 0;
    virtual float GetPhysicalDmgPer() const = 0;
    virtual float GetMagicalDmgPer() const = 0;
    virtual float GetCriticalPer() const = 0;
    virtual float GetResistance(DamageType type) const = 0;
    virtual int GetHealAmount() const = 0;
    virtual int GetMaxSummons() const = 0;
    virtual int GetGearScore() const = 0;

    /// For display: the base stats and everything given to `AddStats`.
    virtual const ObscuredStats& GetStaticStats() const = 0;

    /// The fighter has come to `hex`, whose stats take the place of the last tile's.
    virtual void SetHexStats(Hex& hex) = 0;
    /// The tile under the fighter has changed its kind.
    virtual void RefreshHexStats() = 0;

    /// Adds for the rest of the match, and refills HP, MP and AP.
    virtual void AddStats(const ObscuredStats& stats) = 0;
    /// Changes one live stat. HP, AP, MP and magic find can't be changed this way.
    virtual void TriggerEvent(Stat stat, float change) = 0;
};
