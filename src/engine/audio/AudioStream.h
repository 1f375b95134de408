#pragma once

#include "engine/audio/WaveFile.h"

#include <array>
#include <fstream>

/// One clip sounding on the open device, read from its file a little ahead of what is heard.
class AudioStream {
public:
    AudioStream(const WaveFile& wave, float volume, float pitch, bool loop);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    void SetVolume(float volume);
    /// Replaces what has been heard with what comes next; false once the clip has played out.
    bool Refill();

private:
    void Enqueue(unsigned buffer);
    std::size_t Read(char* target, std::size_t size);
    int SourceValue(int property) const;

    WaveFile m_Wave;
    std::ifstream m_File;
    std::size_t m_Position = 0;
    bool m_Loop;
    unsigned m_Source = 0;
    std::array<unsigned, 4> m_Buffers{};
};
