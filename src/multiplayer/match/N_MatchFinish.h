#pragma once

#include "match/finish/MatchFinish.h"

/// Closes an online duel: it records the ranked result, and fades out to the end screen, which hands out the rewards.
class N_MatchFinish : public MatchFinish {
private:
    void OnCreate() override;
    int GiveExperience(MatchResult result) override;
    void RollRewards(bool, Callback<const Obtainables&> onSuccess) override { onSuccess({}); }
    Routine FinishRoutine(MatchResult result, LevelData levelData) override;
    void OnFinish(MatchResult result, LevelData levelData) override;
};
