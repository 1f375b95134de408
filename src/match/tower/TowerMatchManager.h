#pragma once

#include "match/flow/MatchManager.h"

/// Sets up one floor of the tower: a random board, the hero with the climb's bonuses, and what the floor can afford.
class TowerMatchManager : public MatchManager {
public:
    TowerMatchManager();

    static int GetMaxEnemies(int floor) { return std::clamp(floor / 2, 1, 3) + (floor > 25) + (floor > 40); }

    /// Stays the floor of this match when the climb moves on.
    int CurrentFloor() const { return m_Floor; }
    MatchDescription Describe() const override;
    std::vector<const Ore*> DrawOres() const override;
    std::vector<const Ore*> OreKinds() const override;
    /// Loads the floor that the climb has come to.
    static void LaunchFloor();

private:
    void SetUpMatch() override;
    void Leave() override;

    int m_Floor;
};
