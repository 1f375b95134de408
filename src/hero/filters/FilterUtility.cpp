/*
 * Sorts and filters lists that are taken by value, so the caller's own list keeps its order and
 * entries. The Order functions turn an entry into a pair of integers and leave the sorting to
 * Sorted, which compares the first number and uses the second for ties. Most of the Filter
 * functions hand a predicate to Passing, which erases what fails it. The active lists of a filter
 * name what may stay, so an empty one removes everything it is checked against.
 */
#include "hero/filters/FilterUtility.h"

#include "engine/core/Ranges.h"
#include "hero/companions/CompanionData.h"
#include "hero/pets/Pets.h"
#include "hero/skills/Skills.h"
#include "items/model/WearableItemData.h"
#include "items/orbs/Orbs.h"
#include "liveops/achievements/Achievement.h"
#include "liveops/achievements/AchievementData.h"
#include "skills/ScriptableSkill.h"
#include "skills/passives/PassiveSkill.h"

namespace FilterUtility {
namespace {

using Keys = std::pair<int, int>;

/// A sort key: rising with `value`, or falling when `descending`.
int Key(auto value, bool descending = false) {
    // Sorting always rises, so descending is done by negating: 3 and 1 become -3 and -1, which
    // puts the 3 first.
    return descending ? -static_cast<int>(value) : static_cast<int>(value);
}

// Gives an empty list when the order is not among the known ones. Otherwise the key functions can
// treat their last branch as the one order left.
template <typename List, typename KeysOf>
List Sorted(List list, FilterType order, std::initializer_list<FilterType> known, KeysOf keysOf) {
    if (!Contains(known, order))
        return {};
    // The keys are computed again in each comparison, so keysOf has to be cheap and give the same
    // answer throughout the sort.
    std::ranges::stable_sort(list, {}, keysOf);
    return list;
}

// For lists of pointers: the predicate gets the entry dereferenced, so no entry may be null.
template <typename List, typename Predicate>
List Passing(List list, Predicate passes) {
    std::erase_if(list, [&](const auto& entry) { return !passes(*entry); });
    return list;
}

} // namespace

SkillList OrderSkills(SkillList skills, FilterType order, bool descending) {
    const Ref<Skills> collection = Find<Skills>();
    const auto keysOf = [&](const ScriptableSkill* skill) {
        const int value = order == FilterType::Rarity     ? Key(skill->Rarity)
                          : order == FilterType::MainType ? Key(skill->MainType)
                                                          : Key(skill->SubType);
        // IsLocked counts as 0 or 1, so the unlocked come first in both directions; descending
        // turns only the value around.
        return Keys(collection->IsLocked(skill->ID), Key(value, descending));
    };
    return Sorted(std::move(skills), order, {FilterType::Rarity, FilterType::MainType, FilterType::SubType}, keysOf);
}

std::vector<const Pet*> OrderPets(std::vector<const Pet*> pets, FilterType order, bool descending) {
    return Sorted(std::move(pets), order, {FilterType::Rarity, FilterType::Level}, [&](const Pet* pet) {
        // Generation is what the Level order sorts pets by.
        return Keys(Find<Pets>()->IsLocked(*pet),
                    Key(order == FilterType::Rarity ? Key(pet->Rarity) : pet->Generation, descending));
    });
}

std::vector<OrbData> OrderOrbs(std::vector<OrbData> orbs, FilterType order, bool descending) {
    const auto keysOf = [&](const OrbData& row) {
        const int value = order == FilterType::Rarity ? Key(row.Orb->Rarity)
                          : order == FilterType::Type ? Key(row.Orb->Type)
                                                      : Key(row.IsCrafted);
        // Ties go to the higher rarity whichever way the list runs. By Crafted, descending, a
        // crafted orb of rarity 2 has (-1, -2) and an uncrafted one of rarity 3 has (0, -3), so
        // the crafted one leads.
        return Keys(Key(value, descending), Key(row.Orb->Rarity, true));
    };
    return Sorted(std::move(orbs), order, {FilterType::Rarity, FilterType::Type, FilterType::Crafted}, keysOf);
}

ItemList OrderEquipment(ItemList items, FilterType order, bool descending) {
    const auto keysOf = [&](const ItemList::value_type& item) {
        // Tier sets rank above every rarity only in a list that starts with the best.
        const int rank = descending ? item->GetSortPriority() : Key(item->Rarity);
        // The slot follows the requested direction, but within a slot the negated rank puts the
        // best item first either way.
        if (order == FilterType::Type)
            return Keys(Key(item->Item->Slot, descending), -rank);
        // Equal items keep their incoming order, as the second key is constant. A tier set item of
        // rarity 2 has the key -4 when descending and 2 when ascending.
        return Keys(Key(order == FilterType::Rarity ? rank : item->GetGearScore(), descending), 0);
    };
    return Sorted(std::move(items), order, {FilterType::Rarity, FilterType::GearScore, FilterType::Type}, keysOf);
}

CompanionList OrderCompanions(CompanionList companions, const CompanionList& selected, FilterType order,
                              bool descending) {
    return Sorted(
        std::move(companions), order, {FilterType::Rarity, FilterType::Level}, [&](const CompanionData* data) {
            // Contains is negated because false sorts before true: a selected companion of level 3
            // has (0, -3) and leads an unselected one of level 9 with (1, -9). The selection is
            // matched by pointer, so both lists must point at the same entries.
            return Keys(!Contains(selected, data),
                        Key(order == FilterType::Rarity ? Key(data->Companion->Rarity) : data->Level, descending));
        });
}

std::vector<AchievementData> OrderAchievements(std::vector<AchievementData> achievements, FilterType order) {
    return Sorted(std::move(achievements), order, {FilterType::Type}, [](const AchievementData& data) {
        // The comparison gives 0 for a claimable achievement and 1 for the others, which then sort
        // by type.
        return Keys(data.State != QuestState::Claimable, Key(data.Achievement->Type));
    });
}

SkillList FilterSkills(const FilterData& filter, SkillList skills) {
    return Passing(std::move(skills), [&](const ScriptableSkill& skill) {
        // A skill needs both its converted main type and its converted subtype active; one of the
        // two is not enough. The number limits are inclusive, so a cooldown equal to MaxCooldown
        // passes.
        return Contains(filter.ActiveRarities, skill.Rarity) &&
               Contains(filter.ActiveSkillTypes, ScriptableSkill::ConvertMainType(skill.MainType)) &&
               Contains(filter.ActiveSkillTypes, ScriptableSkill::ConvertSubType(skill.SubType)) &&
               skill.Cooldown <= filter.MaxCooldown && skill.Range >= static_cast<float>(filter.MinRange) &&
               skill.APCost <= filter.MaxAPCost;
    });
}

ItemList FilterEquipment(const FilterData& filter, ItemList items) {
    return Passing(std::move(items), [&](const WearableItemData& item) {
        // Rarity and frame are separate conditions. A tier set item has frame 4 but keeps its own
        // rarity, so switching off either one hides it.
        return item.GetGearScore() >= filter.MinGearScore && Contains(filter.ActiveRarities, item.Rarity) &&
               Contains(filter.ActiveItemTypes, item.Item->Slot) &&
               Contains(filter.ActiveItemFrames, item.GetSortPriority());
    });
}

CompanionList FilterCompanions(const FilterData& filter, CompanionList companions) {
    // Rarity is the only criterion here; the other fields of the filter are ignored.
    return Passing(std::move(companions),
                   [&](const CompanionData& data) { return Contains(filter.ActiveRarities, data.Companion->Rarity); });
}

std::vector<AchievementData> FilterAchievements(const FilterData& filter, std::vector<AchievementData> achievements) {
    // Erases directly, without Passing, because the entries are values and not pointers.
    std::erase_if(achievements, [&](const AchievementData& data) {
        return !Contains(filter.ActiveQuestTypes, data.Achievement->Type);
    });
    return achievements;
}

} // namespace FilterUtility
