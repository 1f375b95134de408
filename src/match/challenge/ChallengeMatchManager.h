#pragma once

#include "match/flow/MatchManager.h"

/// Sets up a challenge: the hero in one corner of a duelling board, and a copy of the opponent in up to three others.
class ChallengeMatchManager : public MatchManager {
public:
    MatchDescription Describe() const override;
    std::optional<EntryFee> GetRestartFee() const override;

private:
    void SetUpMatch() override;
};
