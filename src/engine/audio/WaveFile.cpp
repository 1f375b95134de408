/*
 * Finds the samples in a RIFF wave file and checks that their format can be played, without
 * loading them. Open walks one stream forward through signature, format and data, so the helpers
 * must read in the order of the file's layout, and a data chunk is found only after the format
 * chunk.
 */
#include "engine/audio/WaveFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

constexpr std::uint32_t PcmEncoding = 1;
constexpr int BytesPerSample = 2;

std::string ReadTag(std::istream& in) {
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    return tag;
}

// Lowest byte first: 44 AC 00 00 gives 0xAC44, which is 44100. Past the end of the file each byte
// reads as 0xff, so FindChunk tests the stream before it accepts a size.
std::uint32_t ReadNumber(std::istream& in, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint32_t>(in.get() & 0xff) << (8 * i);
    }
    return value;
}

/// Moves to the body of the next chunk with this tag and gives its size, or 0 when there is none.
std::size_t FindChunk(std::istream& in, const std::string& wanted) {
    while (in) {
        const std::string tag = ReadTag(in);
        const std::streamoff size = ReadNumber(in, 4);
        if (in && tag == wanted) {
            return static_cast<std::size_t>(size);
        }
        // Chunks are padded to an even length, so a size of 5 means skipping 6 bytes.
        in.seekg(size + size % 2, std::ios::cur);
    }
    return 0;
}

bool ReadSignature(std::istream& in) {
    const bool isRiff = ReadTag(in) == "RIFF";
    in.ignore(4);
    return isRiff && ReadTag(in) == "WAVE";
}

bool ReadFormat(std::istream& in, WaveFile& wave) {
    constexpr std::size_t FieldsSize = 16;
    const std::size_t size = FindChunk(in, "fmt ");
    if (size < FieldsSize || ReadNumber(in, 2) != PcmEncoding) {
        return false;
    }
    wave.Channels = static_cast<int>(ReadNumber(in, 2));
    wave.SampleRate = static_cast<int>(ReadNumber(in, 4));
    in.ignore(6); // The byte rate and the frame size follow from the other fields.
    const std::uint32_t bits = ReadNumber(in, 2);
    in.ignore(static_cast<std::streamsize>(size - FieldsSize));
    return bits == 8 * BytesPerSample && wave.SampleRate > 0 && (wave.Channels == 1 || wave.Channels == 2);
}

} // namespace

std::optional<WaveFile> WaveFile::Open(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    WaveFile wave{.Path = path};
    if (!ReadSignature(in) || !ReadFormat(in, wave)) {
        return std::nullopt;
    }
    const std::size_t declaredSize = FindChunk(in, "data");
    wave.DataOffset = static_cast<std::size_t>(in.tellg());
    const auto fileSize = static_cast<std::size_t>(in.seekg(0, std::ios::end).tellg());
    // A file that was cut short may declare more than it holds. The next step then drops a partial
    // frame: 1003 bytes of stereo become 1000.
    wave.DataSize = std::min(declaredSize, fileSize - wave.DataOffset);
    wave.DataSize -= wave.DataSize % static_cast<std::size_t>(wave.Channels * BytesPerSample);
    return wave.DataSize > 0 ? std::optional(wave) : std::nullopt;
}

float WaveFile::Seconds() const {
    return static_cast<float>(DataSize) / static_cast<float>(Channels * BytesPerSample) /
           static_cast<float>(SampleRate);
}
