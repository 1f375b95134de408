#pragma once

#include "contract/GameMode.h"
#include "foundation/transitions/TransitionID.h"

/// The screen-cover ids with which a mode's page opens and closes, and with which its match is launched.
struct ModeFades {
    TransitionID::FadeSteps Open = TransitionID::GenericOpen;
    TransitionID::FadeSteps Close = TransitionID::GenericClose;
    int Launch = TransitionID::LaunchTransitionID;

    static ModeFades Of(GameMode mode);
};
