#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

/// The orbs in the sockets of one item.
struct BuildSaveOrb {
    int ItemId = 0;
    std::vector<int> OrbIds;

    bool operator==(const BuildSaveOrb&) const = default;
};
DECLARE_JSON_RECORD(BuildSaveOrb);

/// The record "item_orbs", as in "12x3z7z_40x5z_". Malformed entries are skipped, and the first of a kind wins.
std::vector<BuildSaveOrb> ParseItemOrbs(std::string_view record);
std::string FormatItemOrbs(const std::vector<BuildSaveOrb>& items);
