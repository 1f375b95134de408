#pragma once

#include "engine/scene/Component.h"
#include "match/referee/MatchResult.h"

/// Counts the ranked wins and defeats on this device, and announces each.
class LocalPlayerStats : public Component {
public:
    Event<MatchResult> OnMatchResult;

    void AddPvPResult(MatchResult result);
    static int GetPvPWins();
    static int GetPvPDefeats();
};
