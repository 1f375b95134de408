#pragma once

#include "engine/core/Event.h"
#include "session/services/PlatformServices.h"

/// Plays a rewarded video. A screen holds one as a plain member.
class SimpleVideoAdBehaviour : public Tracked {
public:
    /// Finished or Failed: a skipped video counts as failed.
    Event<ShowResult> OnResult;

    void LoadAd();
    void ShowAd();
};
