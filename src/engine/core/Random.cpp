/*
 * Draws integers and floats from a 64-bit generator, and holds the two shared streams.
 */
#include "engine/core/Random.h"

int RandomStream::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, because the span from INT_MIN to INT_MAX overflows an int.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(m_Generator() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

float RandomStream::Value() {
    // A float holds every 24-bit integer exactly, so nothing rounds before the division.
    constexpr uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(m_Generator() & kLargest) / kLargest;
}

RandomStream& Dice() {
    static RandomStream stream;
    return stream;
}

RandomStream& Looks() {
    static RandomStream stream;
    return stream;
}

void SeedRandom(uint64_t seed) {
    Dice() = RandomStream(seed);
    Looks() = RandomStream(~seed);
}
