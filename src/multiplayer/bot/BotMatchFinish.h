#pragma once

#include "match/finish/MatchFinish.h"

/// Ends a bot match like any ranked one: it reports the result, and leaves the rewards to the end screen.
class BotMatchFinish : public MatchFinish {
private:
    void OnStart() override;
    int GiveExperience(MatchResult) override { return 0; }
    void RollRewards(bool, Callback<const Obtainables&> onSuccess) override { onSuccess({}); }
    void OnFinish(MatchResult result, LevelData levelData) override;
    Routine EndFadeRoutine();
};
