#include "contract/AdventureProgressionData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(AdventureRegionProgression, Id, IsCompletionRewardClaimed);
DEFINE_JSON_RECORD(AdventureProgressionData, Regions);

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

void AdventureProgressionData::SetClaimed(AdventureRegion region) {
    std::erase_if(Regions, [&](const auto& entry) { return entry.Id == static_cast<int>(region); });
    Regions.push_back({static_cast<int>(region), true});
}
