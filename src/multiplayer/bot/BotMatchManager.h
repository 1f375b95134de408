#pragma once

#include "match/flow/MatchManager.h"

/// Sets the player against a bot of their league, when a ranked search has found nobody.
class BotMatchManager : public MatchManager {
public:
    MatchDescription Describe() const override;
    /// Leaving a match that has begun loses it.
    void Exit() override;

private:
    void SetUpMatch() override;
    /// Only a match that never began is left this way, straight back to the menu.
    void Leave() override;
};
