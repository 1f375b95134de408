#pragma once

#include "match/finish/MatchFinish.h"

/// Turns the result of an adventure stage into experience, stars, rewards and progress.
class AdventureFinish : public MatchFinish {
public:
    /// After a win: the stage's id, the stars that it held, and the stars just earned.
    Event<int, int, int> OnRoomCleared;

private:
    int GiveExperience(MatchResult result) override;
    void RollRewards(bool victory, Callback<const Obtainables&> onSuccess) override;
    void OnFinish(MatchResult result, LevelData levelData) override;
};
