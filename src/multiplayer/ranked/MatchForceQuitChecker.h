#pragma once

#include "engine/scene/Component.h"

struct PlayerProfile;

/// Reports a ranked match that never reached its end as a loss, when the player is next in the main menu.
class MatchForceQuitChecker : public Component {
private:
    void OnCreate() override;
    Routine CatchUp();
    void OnGotProfile(const PlayerProfile& profile);
};
