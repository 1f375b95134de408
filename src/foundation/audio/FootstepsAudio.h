#pragma once

#include "foundation/audio/GameAudio.h"

/// The sound of walking.
namespace FootstepsAudio {

/// `step` counts from 0 in each walk; those beyond the last clip play the first.
inline void Play(int step) {
    constexpr const char* clips[] = {"footstep-1", "footstep-2", "footstep-3"};
    GameAudio::PlaySound(clips[step >= 0 && step < std::ssize(clips) ? step : 0]);
}

} // namespace FootstepsAudio
