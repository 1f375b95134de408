#pragma once

#include "match/flow/MatchManager.h"
#include "match/referee/MatchResult.h"

/// Sets an online duel up from its room, and leads out of it: at its end, on a surrender, or when somebody is gone.
class N_MatchManager : public MatchManager {
public:
    /// With the actor of an opponent who left a running duel.
    Event<int> OnPlayerLeftActiveMatch;

    MatchDescription Describe() const override;
    /// Gives the duel up.
    void Exit() override;
    /// Fades out to the end screen, or to the menu from a duel that never started.
    void FadeOut();

private:
    void OnCreate() override;
    void SetUpMatch() override;
    void Leave() override;
    /// Before the start, this leads back to the menu with nothing recorded.
    void Finish(MatchResult result);
    void OnPlayerLeft(int actor);
    void OnDisconnected();
};
