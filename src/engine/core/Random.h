#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>

/// Seeded random numbers that are the same with every compiler and standard library.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_Generator(seed) {}

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    template <typename List>
    decltype(auto) Pick(List& list) {
        if (std::empty(list))
            throw std::out_of_range("picked from an empty list");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <typename List>
    void Shuffle(List& list) {
        for (int count = static_cast<int>(std::size(list)); count > 1; --count)
            std::swap(list[count - 1], list[Range(0, count)]);
    }

private:
    std::mt19937_64 m_Generator;
};

/// The stream of everything that decides an outcome.
RandomStream& Dice();
/// The stream of everything that is only seen or heard, so that looks never change a match.
RandomStream& Looks();

void SeedRandom(uint64_t seed);
