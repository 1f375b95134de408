#pragma once

#include "match/finish/MatchFinish.h"

/// Reports a raid and pays for the rooms behind the player, whatever the result.
class RaidFinish : public MatchFinish {
    int GiveExperience(MatchResult result) override;
    void RollRewards(bool victory, Callback<const Obtainables&> onSuccess) override;
    void OnFinish(MatchResult result, LevelData levelData) override;
};
