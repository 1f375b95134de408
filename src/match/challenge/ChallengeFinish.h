#pragma once

#include "match/finish/MatchFinish.h"

/// Reports a challenge, and pays a win with experience, the quest's prize and loot.
class ChallengeFinish : public MatchFinish {
    int GiveExperience(MatchResult result) override;
    void RollRewards(bool victory, Callback<const Obtainables&> onSuccess) override;
    void OnFinish(MatchResult result, LevelData levelData) override;
};
