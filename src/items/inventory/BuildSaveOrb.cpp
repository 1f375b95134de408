/*
 * Converts between the stored string of socketed orbs and a list of item ids with their orb ids,
 * dropping entries that hold no usable orbs on the way in.
 */
#include "items/inventory/BuildSaveOrb.h"

#include "contract/GameStatics.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(BuildSaveOrb, ItemId, OrbIds);

std::vector<BuildSaveOrb> ParseItemOrbs(std::string_view record) {
    std::vector<BuildSaveOrb> items;
    for (const std::string& entry : GameStatics::SplitEntries(record)) {
        const std::vector<std::string> fields = GameStatics::SplitFields(entry);
        // Guards the read of `fields[1]` below.
        if (fields.size() < 2)
            continue;
        BuildSaveOrb item{GameStatics::ParseDataString(entry, 0, 0, std::numeric_limits<int>::max(), 0),
                          GameStatics::ParseDataString(fields[1])};
        // "12x3z_12x5z_" gives item 12 with orb 3 only. An entry without orbs is not kept, so it
        // does not block a later one for the same item.
        if (!item.OrbIds.empty() && std::ranges::count(items, item.ItemId, &BuildSaveOrb::ItemId) == 0)
            items.push_back(std::move(item));
    }
    return items;
}

std::string FormatItemOrbs(const std::vector<BuildSaveOrb>& items) {
    std::string record;
    for (const BuildSaveOrb& item : items) {
        record += fmt::format("{}{}{}{}", item.ItemId, GameStatics::DataSplitKey, GameStatics::FormatList(item.OrbIds),
                              GameStatics::EntrySplitKey);
    }
    return record;
}
