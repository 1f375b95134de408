#include "items/model/ItemStats.h"

#include "engine/content/Content.h"

#include <nlohmann/json.hpp>

// The two records spell their stats alike in JSON, which spares a second list of the fields.

ObscuredStats ConvertToObscuredStats(const ItemDataHolder& line) {
    return nlohmann::json(line).get<ObscuredStats>();
}

ItemDataHolder ConvertToDataHolder(const ObscuredStats& stats) {
    return nlohmann::json(stats).get<ItemDataHolder>();
}

GrowingStats::GrowingStats(const GrowthData& growth)
    : Base(ConvertToObscuredStats(growth.Base)), Increase(ConvertToObscuredStats(growth.Increase)) {}

GrowingStats::GrowingStats(const ContentNode& node) : Base(node["Base"]), Increase(node["Increase"]) {}

ObscuredStats GrowingStats::After(int steps) const {
    ObscuredStats stats = Base;
    for (int step = 0; step < steps; ++step)
        stats.Add(Increase);
    return stats;
}
