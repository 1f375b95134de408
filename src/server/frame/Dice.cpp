/*
 * Turns the 64-bit draws of one generator into ranges, fractions and ids.
 */
#include "server/frame/Dice.h"

#include <fmt/format.h>

namespace server {

int Dice::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widening before the subtraction keeps max - min from overflowing an int.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(m_Generator() % width));
}

double Dice::Value() {
    // A double holds the 53 bits kept here exactly, so the result stays below 1.
    return static_cast<double>(m_Generator() >> 11) * 0x1.0p-53;
}

std::string Dice::NewId() {
    return fmt::format("{:016X}", m_Generator());
}

} // namespace server
