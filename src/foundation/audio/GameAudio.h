#pragma once

#include "engine/scene/Component.h"

#include <string_view>

/// The names are the keys of the mute switches in the preferences.
enum class AudioType { Sound, Music };

/// Plays the game's sounds and music. Each scene has one, and its music ends with it. An empty clip name is silence.
class GameAudio : public Component {
public:
    /// A random pitch is used only when nothing else is sounding.
    static void PlaySound(std::string_view clip, bool randomPitch = false);
    static void PlayHighPrioSound(std::string_view clip);
    static void PlaySoundIfSilent(std::string_view clip);
    static void StopSound();
    static bool IsPlayingSFX();

    /// Stops the music and, with `play`, loops `clip` after a second; without it, only stops the music. Each call
    /// waits its own second, so of quick calls the last to finish plays on.
    static void PlayMusic(std::string clip, bool play = true);
    static void StopMusic();

    /// Flips the switch and stores it. True when that muted it.
    static bool Mute(AudioType type);
    static bool IsMuted(AudioType type);
    static bool IsMusicMuted() { return IsMuted(AudioType::Music); }
    static bool IsSoundMuted() { return IsMuted(AudioType::Sound); }
    /// Set the volumes without storing the switch.
    static void MuteSound(bool mute);
    static void MuteMusic(bool mute);
    /// The stored switch: true for muted.
    static bool LoadAudioState(AudioType type);
    static void SaveAudioState(AudioType type, bool muted);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static void ChangeTrack(std::function<void()> play);
};
