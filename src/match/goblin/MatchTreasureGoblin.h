#pragma once

#include "engine/scene/Component.h"

/// Sometimes adds a goblin to an adventure match, who drops gold when he is hit.
class MatchTreasureGoblin : public Component {
public:
    /// Raised just before the roll, so that `Chance` can still be raised.
    Event<> OnBeforeSpawned;

    float Chance = 0;
};
