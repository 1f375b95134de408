#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

/// Where the samples of a 16-bit mono or stereo wave file lie, and how to play them.
struct WaveFile {
    std::filesystem::path Path;
    int Channels = 0;
    int SampleRate = 0;
    std::size_t DataOffset = 0;
    std::size_t DataSize = 0;

    /// Reads the header only; gives nothing for a file that is missing, empty, damaged or in another format.
    static std::optional<WaveFile> Open(const std::filesystem::path& path);

    float Seconds() const;
};
