#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

enum class AudioChannel { Music, Effects, Priority };

/// Plays the clips of a folder (`<name>.wav`) on three channels; an unknown clip is ignored.
class Mixer {
public:
    enum class Output { Device, Silent };

    Mixer(std::filesystem::path clipFolder, Output output);
    ~Mixer();

    bool HasClip(std::string_view name) const;
    float ClipLength(std::string_view name) const;

    /// Effects overlap from a bounded pool of voices; Music and Priority replace what they play.
    void Play(AudioChannel channel, std::string_view name, float pitch = 1);
    void PlayLoop(AudioChannel channel, std::string_view name);
    void Stop(AudioChannel channel);
    /// Follows the time given to Update, so the answer is the same with and without a device.
    bool IsPlaying(AudioChannel channel) const;
    /// The clip that sounds longest still on `channel`, such as the music's one track; empty in silence.
    std::string PlayingClip(AudioChannel channel) const;

    void SetVolume(AudioChannel channel, float volume);
    float Volume(AudioChannel channel) const;

    /// Call once a frame.
    void Update(float seconds);

private:
    class State;
    std::unique_ptr<State> m_State;
};
