#pragma once

#include "match/series/SeriesMatchManager.h"

struct Raid;

/// Leads the hero through the rooms of the launched raid, on one board that is laid anew for each.
class RaidMatchManager : public SeriesMatchManager {
public:
    int CurrentRoom() const { return CurrentFight(); }
    MatchDescription Describe() const override;

private:
    void SetUpMatch() override;
    bool HasFight(int number) const override;
    Routine ChangeRoutine() override;
    /// Answers the hero's tile in it.
    Hex& LayRoom() const;
    void SpawnEnemies() const;
    static const Raid& GetRaid();
};
