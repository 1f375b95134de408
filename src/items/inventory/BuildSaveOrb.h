#pragma once

#include "contract/JsonRecord.h"

#include <vector>

/// The orbs in the sockets of one item.
struct BuildSaveOrb {
    int ItemId = 0;
    std::vector<int> OrbIds;

    bool operator==(const BuildSaveOrb&) const = default;
};
DECLARE_JSON_RECORD(BuildSaveOrb);
