#pragma once

#include "hero/filters/FilterData.h"

#include <memory>

class ScriptableSkill;
class WearableItemData;
struct AchievementData;
struct CompanionData;
struct OrbData;
struct Pet;

/// Sorts and filters the lists of the collection. Every order is stable; one that a list lacks gives an empty list.
namespace FilterUtility {

using SkillList = std::vector<const ScriptableSkill*>;
using ItemList = std::vector<std::shared_ptr<const WearableItemData>>;
using CompanionList = std::vector<const CompanionData*>;

/// By Rarity, MainType or SubType, the unlocked first.
SkillList OrderSkills(SkillList skills, FilterType order, bool descending);
/// By Rarity or Level, the owned first.
std::vector<const Pet*> OrderPets(std::vector<const Pet*> pets, FilterType order, bool descending);
/// By Rarity, Type or Crafted.
std::vector<OrbData> OrderOrbs(std::vector<OrbData> orbs, FilterType order, bool descending);
/// By Rarity, GearScore or Type.
ItemList OrderEquipment(ItemList items, FilterType order, bool descending);
/// By Rarity or Level, the selected first.
CompanionList OrderCompanions(CompanionList companions, const CompanionList& selected, FilterType order,
                              bool descending);
/// By Type, the claimable first.
std::vector<AchievementData> OrderAchievements(std::vector<AchievementData> achievements, FilterType order);

SkillList FilterSkills(const FilterData& filter, SkillList skills);
ItemList FilterEquipment(const FilterData& filter, ItemList items);
CompanionList FilterCompanions(const FilterData& filter, CompanionList companions);
std::vector<AchievementData> FilterAchievements(const FilterData& filter, std::vector<AchievementData> achievements);

} // namespace FilterUtility
