#pragma once

#include "match/finish/MatchFinish.h"

/// Reports a god fight, and pays a win with experience and loot.
class GodFightFinish : public MatchFinish {
    int GiveExperience(MatchResult result) override;
    void RollRewards(bool victory, Callback<const Obtainables&> onSuccess) override;
    void OnFinish(MatchResult result, LevelData levelData) override;
};
