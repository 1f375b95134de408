#pragma once

#include "entities/stats/EntityStats.h"

struct DuelEvent;

/// Stats in an online duel: they change when the room says so, and only the owner inflicts the effect of the tile.
/// The owner also says when the fighter's tile lends it its stats.
class N_EntityStats : public EntityStats {
public:
    using EntityStats::EntityStats;

    int GetMaxSummons() const override { return EntityStats::GetMaxSummons() + m_ExtraSummons; }
    /// Does nothing on the copy of the client that does not own the fighter.
    void AddStats(const ObscuredStats& stats) override;
    void TriggerEvent(Stat stat, float change) override;
    /// Only the owner's call is sent. A fighter takes its tile on both clients, and the other client's copy would speak
    /// for a fighter that it does not own, which the room refuses.
    void SetHexStats(Hex& hex) override;

private:
    void OnCreate() override;
    void OnTurnStartedOn(const Hex& hex) override;
    void OnAddStats(const ObscuredStats& block);

    int m_ExtraSummons = 0;
    /// The tile that the owner last said.
    std::string m_HexId;
};
