#pragma once

#include "engine/audio/Mixer.h"

/// The run's mixer, with the clips of audio/sounds.json and audio/music.
namespace Audio {

Mixer& Output();

/// An empty name is silence; an unknown one is an error.
void Play(AudioChannel channel, std::string_view clip, float pitch = 1);
void PlayLoop(AudioChannel channel, std::string_view clip);
/// Needs no running engine, so that content can be checked as it loads.
bool Exists(std::string_view clip);

void Update();

} // namespace Audio
