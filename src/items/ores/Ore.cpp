/*
 * Builds the texts shown for an ore: its name with a tier numeral, its amount and the game modes
 * that yield it.
 */
#include "items/ores/Ore.h"

#include "engine/core/Enum.h"

#include <fmt/format.h>

std::string Ore::GetName() const {
    constexpr const char* kTierNames[] = {"I", "II", "III", "IV"};
    // The table has four entries, so Rarity must be 0 to 3 as a number; 2 gives III.
    return fmt::format("{} ({})", Name, kTierNames[static_cast<int>(Rarity)]);
}

std::string Ore::GetDescription(int amount) const {
    return fmt::format("Quantity: {}\n{}", amount, GetAppearsString());
}

std::string Ore::GetAppearsString() const {
    std::vector<std::string> names;
    for (const GameMode mode : Modes)
        names.push_back(EnumName(mode));
    return fmt::format("Found from: {}", fmt::join(names, ", "));
}
