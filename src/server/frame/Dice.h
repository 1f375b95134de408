#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace server {

/// The server's seeded random source, for rolls and ids but never for secrets. One seed gives one sequence anywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_Generator(seed) {}

    /// From min up to but not including max; min when the range is empty.
    int Range(int min, int max);
    /// From 0 up to but not including 1.
    double Value();
    bool Chance(double probability) { return Value() < probability; }
    /// Sixteen hexadecimal digits.
    std::string NewId();

    /// An element of a list that is not empty.
    template <typename List>
    const auto& Pick(const List& list) {
        return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
    }

private:
    std::mt19937_64 m_Generator;
};

} // namespace server
