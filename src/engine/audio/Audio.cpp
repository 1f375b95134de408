/*
 * Gives the game one shared mixer and forwards sound requests to it. Play and PlayLoop pass
 * through IsPlayable first, so an unknown name is reported here, while the mixer itself stays
 * quiet about it.
 */
#include "engine/audio/Audio.h"

#include "engine/Engine.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace {

std::filesystem::path ClipFolder() {
    return Files::AssetRoot() / "audio";
}

/// The mixer that suits this run.
struct RunMixer : Mixer {
    RunMixer() : Mixer(ClipFolder(), Engine::Current().Options().IsStepped ? Output::Silent : Output::Device) {}
};

bool IsPlayable(std::string_view clip) {
    if (clip.empty())
        return false;
    if (!Audio::Output().HasClip(clip))
        Log::Error("there is no sound \"{}\"", clip);
    return Audio::Output().HasClip(clip);
}

} // namespace

Mixer& Audio::Output() {
    return AppState<RunMixer>();
}

void Audio::Play(AudioChannel channel, std::string_view clip, float pitch) {
    if (IsPlayable(clip))
        Output().Play(channel, clip, pitch);
}

void Audio::PlayLoop(AudioChannel channel, std::string_view clip) {
    if (IsPlayable(clip))
        Output().PlayLoop(channel, clip);
}

// Looks at the disk directly instead of asking Output(), since building that mixer reads the
// options of the current engine.
bool Audio::Exists(std::string_view clip) {
    return std::filesystem::exists(ClipFolder() / fmt::format("{}.wav", clip));
}

void Audio::Update() {
    Output().Update(Time::kStep);
}
