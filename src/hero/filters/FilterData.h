#pragma once

#include "contract/Rarity.h"

#include <algorithm>
#include <vector>

enum class AchievementType;
enum class SkillType;
enum class WearableSlot;

/// Which list a filter is for.
enum class FilterCategory { None, Skills, Pets, Equipment, Orbs, Companions, Achievements };

/// The sort orders and the number inputs.
enum class FilterType { Rarity, GearScore, Type, Level, MainType, SubType, Crafted, Cooldown, Range, AP };

/// The filter panel's answer to a list.
struct FilterData {
    /// False when the filters were cleared.
    bool IsSet = true;
    int MinGearScore = 0;
    int MaxCooldown = 99;
    int MinRange = 0;
    int MaxAPCost = 999;
    FilterType SortOrder = FilterType::Rarity;
    std::vector<Rarity> ActiveRarities;
    std::vector<SkillType> ActiveSkillTypes;
    std::vector<WearableSlot> ActiveItemTypes;
    std::vector<AchievementType> ActiveQuestTypes;
    /// Sort priorities: the rarity, or 4 for an item of a tier set.
    std::vector<int> ActiveItemFrames;

    /// Lets everything through.
    static FilterData Cleared();
};
