#pragma once

#include "match/series/RunFinish.h"

/// Reports a draft run, and pays for the waves that were beaten.
class DraftMatchFinish : public RunFinish {
    void OnFinish(MatchResult result, LevelData levelData) override;
};
