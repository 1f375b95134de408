/*
 * Turns the adventure progress record to and from JSON and answers or changes what it holds. Parse
 * builds the record from text; the region methods look entries up by number, and Find is the one
 * place that maps a difficulty to its list.
 */
#include "contract/AdventureProgressionData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(AdventureLevelProgression, Id, Stars);
DEFINE_JSON_RECORD(AdventureRegionProgression, Id, ProgressionNormal, ProgressionHard, ProgressionNightmare,
                   IsCompletionRewardClaimed);
DEFINE_JSON_RECORD(AdventureProgressionData, Regions);

// The conversion to the record runs inside the try as well, so both malformed text and fields of
// the wrong type end in the empty record.
AdventureProgressionData AdventureProgressionData::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

bool AdventureProgressionData::IsClaimed(AdventureRegion region) const {
    const auto found = std::ranges::find(Regions, static_cast<int>(region), &AdventureRegionProgression::Id);
    return found != Regions.end() && found->IsCompletionRewardClaimed;
}

// Updates the entry in place, so a repeated claim adds no duplicate. Vuzez_1, for example, is
// stored under Id 3, with three empty stage lists if it is new.
void AdventureProgressionData::SetClaimed(AdventureRegion region) {
    const auto found = std::ranges::find(Regions, static_cast<int>(region), &AdventureRegionProgression::Id);
    if (found != Regions.end())
        found->IsCompletionRewardClaimed = true;
    else
        Regions.push_back({.Id = static_cast<int>(region), .IsCompletionRewardClaimed = true});
}

std::vector<AdventureLevelProgression>* AdventureRegionProgression::Find(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Normal:
        return &ProgressionNormal;
    case Difficulty::Hard:
        return &ProgressionHard;
    case Difficulty::Nightmare:
        return &ProgressionNightmare;
    }
    // Reached only for a value outside the three cases; callers must check for null.
    return nullptr;
}

// The cast is harmless because Find only picks an address and writes nothing.
std::vector<AdventureLevelProgression> AdventureRegionProgression::GetProgression(Difficulty difficulty) const {
    const auto* list = const_cast<AdventureRegionProgression*>(this)->Find(difficulty);
    return list ? *list : std::vector<AdventureLevelProgression>();
}

// Replaces the whole list, so unlike SetLevelCompleted it can lower stars.
void AdventureRegionProgression::SetProgression(Difficulty difficulty,
                                                const std::vector<AdventureLevelProgression>& progression) {
    if (auto* list = Find(difficulty))
        *list = progression;
}

// A stage held with 2 stars stays at 2 after a result of 1 and rises to 3 after a result of 3.
void AdventureRegionProgression::SetLevelCompleted(int levelId, int completedStars, Difficulty difficulty) {
    auto* list = Find(difficulty);
    if (!list)
        return;
    const auto found = std::ranges::find(*list, levelId, &AdventureLevelProgression::Id);
    if (found == list->end())
        list->push_back({levelId, completedStars});
    else
        found->Stars = std::max(found->Stars, completedStars);
}
