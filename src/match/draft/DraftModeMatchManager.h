#pragma once

#include "match/series/SeriesMatchManager.h"

/// Sends the waves of a draft run against its hero, and reshapes the arena after every second one.
class DraftModeMatchManager : public SeriesMatchManager {
public:
    static int GetMaxEnemies(int wave) { return 2 + (wave > 5) + (wave > 12); }

    int CurrentWave() const { return CurrentFight(); }
    MatchDescription Describe() const override;
    /// A hero who falls with the wave's last enemy has won it, and ends the run there.
    bool IsStrandedWithoutPlayer() const override { return false; }

private:
    void SetUpMatch() override;
    bool HasFight(int number) const override;
    /// Only a hero who is still standing goes on to the next wave.
    bool CanLeadOver() override;
    Routine ChangeRoutine() override;
    void SpawnWave() const;
};
