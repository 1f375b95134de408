#pragma once

#include "entities/contracts/IEntityStats.h"

/// A fighter's live and displayed stats, and what its tile does to it at the start of its turn.
class EntityStats : public IEntityStats {
public:
    explicit EntityStats(const ObscuredStats& baseStats);

    int GetRange() const override { return m_Stats.Range; }
    float GetPhysicalDmgPer() const override { return m_Stats.PhysicalDamagePer; }
    float GetMagicalDmgPer() const override { return m_Stats.MagicalDamagePer; }
    float GetCriticalPer() const override { return m_Stats.CriticalPer; }
    float GetResistance(DamageType type) const override;
    int GetHealAmount() const override { return m_Stats.Healing; }
    int GetMaxSummons() const override { return m_Stats.MaxSummons; }
    int GetGearScore() const override;

    const ObscuredStats& GetStaticStats() const override { return m_StaticStats; }

    void SetHexStats(Hex& hex) override;
    void RefreshHexStats() override { SumLiveStats(); }
    void AddStats(const ObscuredStats& stats) override;
    void TriggerEvent(Stat stat, float change) override;

protected:
    void OnCreate() override;
    /// The fighter's turn has begun on `hex`.
    virtual void OnTurnStartedOn(const Hex& hex);

    void AddToBlocks(const ObscuredStats& stats);
    void InflictHexEffect(const Hex& hex);
    static void ShowHexEffect(const Hex& hex);

private:
    void OnTurnChanged(int onTurnId);
    void SumLiveStats();

    /// Kept apart from the tile's share, so that walking on and off tiles leaves no rounding errors behind.
    ObscuredStats m_OwnStats;
    ObscuredStats m_Stats;
    ObscuredStats m_StaticStats;
    Ref<Hex> m_CurrentHex;
};
