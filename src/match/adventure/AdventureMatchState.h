#pragma once

#include "match/referee/SingleplayerMatchState.h"

/// The referee of an adventure stage: a team mission is lost with the ally, and the first stages hold no extras.
class AdventureMatchState : public SingleplayerMatchState {
public:
    bool AreOresEnabled() const override;
    bool AreObjectsEnabled() const override { return AreOresEnabled(); }

private:
    bool CheckMatchEnded() override;
    bool IsCoopAllyAlive() const;
};
