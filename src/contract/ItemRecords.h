#pragma once

#include "contract/ItemDataHolder.h"

#include <optional>
#include <string>
#include <string_view>

// The read-only records of ores, orbs and pets, and the catalog's custom data.

struct OreDataItem {
    int Id = 0;
    int Value = 0;
};
DECLARE_JSON_RECORD(OreDataItem);

/// The record "ores".
struct OresData {
    std::vector<OreDataItem> Data;
};
DECLARE_JSON_RECORD(OresData);

/// An unlocked recipe.
struct OrbDataItem {
    int Id = 0;
    bool IsCrafted = false;

    bool operator==(const OrbDataItem&) const = default;
};
DECLARE_JSON_RECORD(OrbDataItem);

/// The record "orbs".
struct OrbsData {
    std::vector<OrbDataItem> Data;
};
DECLARE_JSON_RECORD(OrbsData);

struct PetData {
    int Id = 0;
    int Generation = 1;
};
DECLARE_JSON_RECORD(PetData);

/// The record "pets".
struct PetsData {
    std::vector<PetData> Data;
};
DECLARE_JSON_RECORD(PetsData);

/// A count for one rarity.
struct PetShard {
    ::Rarity Rarity = ::Rarity::Common;
    int Value = 0;
};
DECLARE_JSON_RECORD(PetShard);

/// The record "pet_shards"; also the form in which pets are counted by rarity.
struct PetShardsData {
    std::vector<PetShard> Data;
};
DECLARE_JSON_RECORD(PetShardsData);

/// The record "companions": the catalog ids of the selected ones.
struct SelectedCompanionsData {
    std::vector<std::string> Ids;
};
DECLARE_JSON_RECORD(SelectedCompanionsData);

/// The classes and ids under which the catalog lists what grows by steps.
namespace ItemCatalog {

inline constexpr const char* kWearableClass = "WearableItem";
inline constexpr const char* kCompanionClass = "Companion";
inline constexpr const char* kCompanionPrefix = "companion_";
inline constexpr const char* kPetPrefix = "pet_";

/// `linesKey` names the array of stat lines. Nothing when it is malformed or has fewer than two.
std::optional<GrowthData> ParseGrowth(std::string_view customData, const char* linesKey);
std::string FormatGrowth(const GrowthData& growth, const char* linesKey);

} // namespace ItemCatalog
