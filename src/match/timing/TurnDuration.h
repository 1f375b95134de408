#pragma once

#include "engine/scene/Component.h"

/// The base of the turn timers.
class TurnDuration : public Component {
public:
    /// The time of a turn has run out; true when it was the local player's.
    Event<bool> OnTurnDurationEnded;

    virtual float GetSecondsRemaining() const = 0;
};
