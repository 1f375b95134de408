#pragma once

#include "engine/core/Routine.h"

/// What the referee shows, and waits for, before the first round.
class IMatchOpening {
public:
    virtual ~IMatchOpening() = default;

    virtual Routine StartUIRoutine(bool cameraZoom) = 0;
};
