/*
 * Plays generated tones through a Mixer and checks what is playing, for how long, and what is
 * heard. Tests of the playing rules use the silent output and move time by hand through Update.
 * Tests of what is heard point OpenAL at its file-writing driver, run the mixer against the real
 * clock and count the loud samples in the recording. Tones, configuration and recording share one
 * folder, made before each test and removed after it.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr int SampleRate = 48000;

/// A folder with two tones: "short" lasts 0.1 s and "long" 3 s.
class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_Folder);
        WriteTone("short", SampleRate / 10);
        WriteTone("long", SampleRate * 3);
    }

    void TearDown() override { std::filesystem::remove_all(m_Folder); }

    // Writes a mono 16-bit PCM file by hand: a 44-byte header, then the samples. `put` writes the
    // first bytes of an int in memory, which is the order WAV needs on a little-endian machine.
    // With 0 frames the header is still whole and just the samples are missing.
    void WriteTone(const std::string& name, int frames) const {
        std::ofstream out(m_Folder / (name + ".wav"), std::ios::binary);
        const auto put = [&out](int value, int bytes) { out.write(reinterpret_cast<const char*>(&value), bytes); };
        out << "RIFF";
        // The RIFF size leaves out the 8 bytes up to its own end, so "short" with its 4800 frames
        // gives 36 + 9600 = 9636.
        put(36 + frames * 2, 4);
        out << "WAVEfmt ";
        for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {SampleRate, 4}, {SampleRate * 2, 4}}) {
            put(value, bytes);
        }
        put(2, 2);
        put(16, 2);
        out << "data";
        put(frames * 2, 4);
        for (int frame = 0; frame < frames; ++frame) {
            // The sign flips every 50 frames, which makes a 480 Hz square wave with no quiet
            // samples that would be missed in the count.
            put(frame / 50 % 2 == 0 ? 12000 : -12000, 2);
        }
    }

    /// Runs `play` on a mixer whose device is a file, and gives the seconds for which that file is not silent.
    template <typename Play>
    float AudibleSeconds(Play play) const {
        const std::filesystem::path recording = m_Folder / "recording.wav";
        std::ofstream(m_Folder / "openal.conf")
            << "[general]\nchannels=mono\nsample-type=int16\nfrequency=" << SampleRate
            << "\n[wave]\nfile=" << recording.string() << "\n";
        // OpenAL reads these variables when it starts, so they and the configuration file must be
        // in place before the mixer is made.
        setenv("ALSOFT_CONF", (m_Folder / "openal.conf").c_str(), 1);
        setenv("ALSOFT_DRIVERS", "wave", 1);
        {
            // The mixer must be gone before the recording is read, so that its device has finished
            // writing the file.
            Mixer mixer(m_Folder, Mixer::Output::Device);
            play(mixer);
        }
        EXPECT_TRUE(std::filesystem::exists(recording));
        return CountAudibleSamples(recording) / static_cast<float>(SampleRate);
    }

    static float CountAudibleSamples(const std::filesystem::path& recording) {
        constexpr int BeyondHeader = 128;
        // Samples of up to 8 either way count as silence, which lets a muted recording give
        // exactly 0.
        constexpr int DitherLevel = 8;
        std::ifstream in(recording, std::ios::binary);
        in.seekg(BeyondHeader);
        float count = 0;
        for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
            count += std::abs(sample) > DitherLevel ? 1 : 0;
        }
        return count;
    }

    // The device follows the real clock and the mixer the time given to Update, so both are moved
    // on in steps of 10 ms.
    static void RunInRealTime(Mixer& mixer, int milliseconds) {
        for (int passed = 0; passed < milliseconds; passed += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            mixer.Update(0.01f);
        }
    }

    const std::filesystem::path m_Folder =
        std::filesystem::temp_directory_path() / ("hexbound-mixer-" + std::to_string(getpid()));
};

TEST_F(MixerTest, IgnoresMissingAndDamagedClips) {
    WriteTone("empty", 0);
    WriteTone("cut", 100);
    // 30 bytes end inside the format chunk, which runs to byte 36, so no samples are reached.
    std::filesystem::resize_file(m_Folder / "cut.wav", 30);
    std::ofstream(m_Folder / "text.wav") << "not a wave file";
    Mixer mixer(m_Folder, Mixer::Output::Silent);
    mixer.Play(AudioChannel::Music, "long");

    for (const char* name : {"missing", "empty", "cut", "text"}) {
        mixer.Play(AudioChannel::Music, name);
        EXPECT_FALSE(mixer.HasClip(name)) << name;
        EXPECT_EQ(mixer.ClipLength(name), 0) << name;
        EXPECT_TRUE(mixer.IsPlaying(AudioChannel::Music)) << name;
    }
    EXPECT_FLOAT_EQ(mixer.ClipLength("long"), 3);
}

// After 0.2 s the 0.1 s clips are over. A channel that replaces has lost "long" to them and is
// idle, while Effects still plays its 3 s clip.
TEST_F(MixerTest, EffectsOverlapWhileOtherChannelsReplace) {
    Mixer mixer(m_Folder, Mixer::Output::Silent);
    for (const AudioChannel channel : {AudioChannel::Music, AudioChannel::Effects, AudioChannel::Priority}) {
        mixer.Play(channel, "long");
        for (int i = 0; i < 100; ++i) {
            mixer.Play(channel, "short");
        }
        mixer.Update(0.2f);
        EXPECT_EQ(mixer.IsPlaying(channel), channel == AudioChannel::Effects);
    }
}

// At pitch 2 the 3 s clip lasts 1.5 s, so it still plays at 1.4 s and has ended at 1.6 s.
TEST_F(MixerTest, PitchShortensAClipAndALoopLastsUntilStopped) {
    Mixer mixer(m_Folder, Mixer::Output::Silent);
    mixer.Play(AudioChannel::Effects, "long", 2);
    mixer.PlayLoop(AudioChannel::Music, "short");
    mixer.Update(1.4f);
    EXPECT_TRUE(mixer.IsPlaying(AudioChannel::Effects));
    mixer.Update(0.2f);
    EXPECT_FALSE(mixer.IsPlaying(AudioChannel::Effects));
    EXPECT_TRUE(mixer.IsPlaying(AudioChannel::Music));
    mixer.Stop(AudioChannel::Music);
    EXPECT_FALSE(mixer.IsPlaying(AudioChannel::Music));
}

// At pitch 6 the clip lasts 3 / 6 = 0.5 s. The remaining 0.4 s of the run would reveal a clip that
// started over.
TEST_F(MixerTest, ALongClipIsHeardOnceToItsEnd) {
    const float heard = AudibleSeconds([](Mixer& mixer) {
        mixer.Play(AudioChannel::Music, "long", 6);
        RunInRealTime(mixer, 900);
    });
    EXPECT_NEAR(heard, 0.5f, 0.03f);
}

// One pass of "short" gives 0.1 s at most, so more than 0.15 s proves a repeat.
TEST_F(MixerTest, ALoopIsHeardPastItsEnd) {
    const float heard = AudibleSeconds([](Mixer& mixer) {
        mixer.PlayLoop(AudioChannel::Music, "short");
        RunInRealTime(mixer, 400);
    });
    EXPECT_GT(heard, 0.15f);
}

TEST_F(MixerTest, VolumeZeroIsSilent) {
    const float heard = AudibleSeconds([](Mixer& mixer) {
        mixer.SetVolume(AudioChannel::Effects, 0);
        mixer.Play(AudioChannel::Effects, "long");
        RunInRealTime(mixer, 150);
    });
    EXPECT_EQ(heard, 0);
}

} // namespace
