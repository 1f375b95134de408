#pragma once

#include "rewards/obtainables/ObtainableItem.h"

/// Picks one kind out of a list of rewards, in the list's order.
namespace RewardUtility {

/// The pointers last as long as the list does.
template <typename Kind>
std::vector<const Kind*> GetItems(const Obtainables& items) {
    std::vector<const Kind*> found;
    for (const Obtainable& item : items) {
        if (const auto* match = dynamic_cast<const Kind*>(item.get()))
            found.push_back(match);
    }
    return found;
}

std::vector<int> GetSkillIds(const Obtainables& items);
std::vector<int> GetOrbIds(const Obtainables& items);
int GetWearablesCount(const Obtainables& items);

} // namespace RewardUtility
