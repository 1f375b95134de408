#pragma once

#include "match/flow/MatchManager.h"

/// Sets up the launched god fight: the hero and the god, each in their place on the god's board.
class GodFightMatchManager : public MatchManager {
public:
    MatchDescription Describe() const override;
    std::optional<EntryFee> GetRestartFee() const override;

private:
    void SetUpMatch() override;
};
