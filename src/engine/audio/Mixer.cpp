/*
 * Plays clips on three channels, each a fixed set of voices, and keeps two accounts of a voice: a
 * countdown in game time and, when a device is open, a stream that makes the sound. Play and
 * PlayLoop look the clip up, take the voice nearest its end and set both. Update has to be called
 * regularly, as it runs the countdowns and refills the streams. Questions about what is playing
 * are answered from the countdown alone.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/WaveFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr std::size_t EffectVoices = 16;
constexpr float LowestPitch = 0.1f;

/// One playing clip. Its time left follows the game's clock; its stream, if any, plays out on the device's.
struct Voice {
    float SecondsLeft = 0;
    std::string Clip;
    std::unique_ptr<AudioStream> Stream;
};

/// A volume and a fixed number of voices.
struct Channel {
    explicit Channel(std::size_t voiceCount) : Voices(voiceCount) {}

    // Serves for free and busy voices alike: with -3, -1 and 0.4 seconds left it picks -3, and
    // with all voices busy it gives up the one that has least left to play.
    Voice& VoiceNearestItsEnd() { return *std::min_element(Voices.begin(), Voices.end(), EndsSooner); }

    static bool EndsSooner(const Voice& a, const Voice& b) { return a.SecondsLeft < b.SecondsLeft; }

    float Volume = 1;
    std::vector<Voice> Voices;
};

void Advance(Voice& voice, float seconds) {
    // Goes on below zero, so that the voice that has been free for longest is the next one taken.
    voice.SecondsLeft -= seconds;
    if (voice.Stream && !voice.Stream->Refill()) {
        voice.Stream.reset();
    }
}

} // namespace

/// The mixer's clips, device and channels, kept out of its header.
class Mixer::State {
public:
    State(std::filesystem::path clipFolder, Output output) : m_ClipFolder(std::move(clipFolder)) {
        if (output == Output::Device) {
            m_Device.emplace();
        }
    }

    Channel& ChannelOf(AudioChannel channel) { return m_Channels[static_cast<std::size_t>(channel)]; }

    // A failed lookup is stored too, as an empty optional, so a name touches the disk once and a
    // file added later is not noticed. The reference stays good, since map entries do not move and
    // none is removed.
    const std::optional<WaveFile>& FindClip(std::string_view name) {
        auto clip = m_Clips.find(name);
        if (clip == m_Clips.end()) {
            clip = m_Clips.emplace(name, WaveFile::Open(m_ClipFolder / (std::string(name) + ".wav"))).first;
        }
        return clip->second;
    }

    void Start(Channel& channel, std::string_view name, float pitch, bool loop) {
        const std::optional<WaveFile>& clip = FindClip(name);
        if (!clip) {
            return;
        }
        Voice& voice = channel.VoiceNearestItsEnd();
        // A 3 second clip at pitch 1.5 is over in 2. A loop gets infinity, which the subtraction
        // in Advance does not lower, so it lasts until it is stopped or its voice is taken.
        voice.SecondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->Seconds() / pitch;
        voice.Clip = name;
        // The first start on a device may block here until its opening has finished.
        if (m_Device && m_Device->IsAvailable()) {
            voice.Stream = std::make_unique<AudioStream>(*clip, channel.Volume, pitch, loop);
        }
    }

    void Update(float seconds) {
        for (Channel& channel : m_Channels) {
            for (Voice& voice : channel.Voices) {
                Advance(voice, seconds);
            }
        }
    }

private:
    std::filesystem::path m_ClipFolder;
    std::map<std::string, std::optional<WaveFile>, std::less<>> m_Clips;
    // Before the channels, as their streams must be gone when the device closes.
    std::optional<AudioDevice> m_Device;
    // In the order of AudioChannel, whose values are the indexes. A single voice is what makes a
    // new clip replace the old one.
    std::array<Channel, 3> m_Channels{Channel(1), Channel(EffectVoices), Channel(1)};
};

Mixer::Mixer(std::filesystem::path clipFolder, Output output)
    : m_State(std::make_unique<State>(std::move(clipFolder), output)) {}

Mixer::~Mixer() = default;

bool Mixer::HasClip(std::string_view name) const {
    return m_State->FindClip(name).has_value();
}

float Mixer::ClipLength(std::string_view name) const {
    const std::optional<WaveFile>& clip = m_State->FindClip(name);
    return clip ? clip->Seconds() : 0;
}

void Mixer::Play(AudioChannel channel, std::string_view name, float pitch) {
    // The floor keeps a zero or negative pitch out of the division in Start.
    m_State->Start(m_State->ChannelOf(channel), name, std::max(LowestPitch, pitch), false);
}

void Mixer::PlayLoop(AudioChannel channel, std::string_view name) {
    m_State->Start(m_State->ChannelOf(channel), name, 1, true);
}

void Mixer::Stop(AudioChannel channel) {
    for (Voice& voice : m_State->ChannelOf(channel).Voices) {
        voice = {};
    }
}

bool Mixer::IsPlaying(AudioChannel channel) const {
    const std::vector<Voice>& voices = m_State->ChannelOf(channel).Voices;
    return std::any_of(voices.begin(), voices.end(), [](const Voice& voice) { return voice.SecondsLeft > 0; });
}

std::string Mixer::PlayingClip(AudioChannel channel) const {
    const std::vector<Voice>& voices = m_State->ChannelOf(channel).Voices;
    // A voice keeps its clip's name after its time is up, so the name counts only while there are
    // seconds left.
    const Voice& longest = *std::max_element(voices.begin(), voices.end(), Channel::EndsSooner);
    return longest.SecondsLeft > 0 ? longest.Clip : "";
}

void Mixer::SetVolume(AudioChannel channel, float volume) {
    Channel& target = m_State->ChannelOf(channel);
    target.Volume = std::clamp(volume, 0.0f, 1.0f);
    for (Voice& voice : target.Voices) {
        if (voice.Stream) {
            voice.Stream->SetVolume(target.Volume);
        }
    }
}

float Mixer::Volume(AudioChannel channel) const {
    return m_State->ChannelOf(channel).Volume;
}

void Mixer::Update(float seconds) {
    m_State->Update(seconds);
}
