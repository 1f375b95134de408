/*
 * Streams one wave clip to an OpenAL source through a small set of reused buffers. The constructor
 * fills them from the file and starts the source; after that the owner must keep calling Refill,
 * which takes back the heard buffers and queues them again with the next samples. The read
 * position is what links one Enqueue to the next.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>
#include <vector>

namespace {

// Four of these hold two seconds of music, which outlasts the loading of a scene.
constexpr std::size_t BufferSize = 48 * 1024;

} // namespace

AudioStream::AudioStream(const WaveFile& wave, float volume, float pitch, bool loop)
    : m_Wave(wave), m_File(wave.Path, std::ios::binary), m_Loop(loop) {
    alGenSources(1, &m_Source);
    alGenBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    alSourcef(m_Source, AL_PITCH, pitch);
    SetVolume(volume);
    for (const ALuint buffer : m_Buffers) {
        Enqueue(buffer);
    }
    alSourcePlay(m_Source);
}

AudioStream::~AudioStream() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on a
    // source.
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
}

void AudioStream::SetVolume(float volume) {
    alSourcef(m_Source, AL_GAIN, volume);
}

bool AudioStream::Refill() {
    // Asked first: a source that stopped later would be restarted on buffers that were already heard.
    const bool ranDry = SourceValue(AL_SOURCE_STATE) != AL_PLAYING;
    for (int heard = SourceValue(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        Enqueue(buffer);
    }
    const bool hasMore = SourceValue(AL_BUFFERS_QUEUED) > 0;
    if (ranDry && hasMore) {
        alSourcePlay(m_Source);
    }
    return hasMore;
}

void AudioStream::Enqueue(unsigned buffer) {
    std::vector<char> samples(BufferSize);
    const std::size_t size = Read(samples.data(), samples.size());
    // With nothing left to read, the buffer stays off the queue; once that has happened to all of
    // them, Refill finds the queue empty and answers false.
    if (size == 0) {
        return;
    }
    const ALenum format = m_Wave.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(size), m_Wave.SampleRate);
    alSourceQueueBuffers(m_Source, 1, &buffer);
}

std::size_t AudioStream::Read(char* target, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size && m_Position < m_Wave.DataSize) {
        const std::size_t count = std::min(size - filled, m_Wave.DataSize - m_Position);
        m_File.seekg(static_cast<std::streamoff>(m_Wave.DataOffset + m_Position));
        if (!m_File.read(target + filled, static_cast<std::streamsize>(count))) {
            break;
        }
        filled += count;
        m_Position += count;
        // Wrapping inside the loop lets a short clip fill a whole buffer without a gap: 20000
        // bytes of data go in twice, then 9152 more complete the 49152.
        if (m_Loop && m_Position == m_Wave.DataSize) {
            m_Position = 0;
        }
    }
    return filled;
}

int AudioStream::SourceValue(int property) const {
    ALint value = 0;
    alGetSourcei(m_Source, property, &value);
    return value;
}
