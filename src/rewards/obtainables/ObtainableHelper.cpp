/*
 * Grants mixed lists of rewards and merges them into stacks. `ObtainItems` sorts the list by kind
 * and hands whole groups to the components that keep them, then obtains what is left one by one.
 * `MergeItems` grants nothing: it builds a new list and leaves the given one as it was.
 * `IsMassObtainable` and `IsStackable` tell the two functions which entries to keep out of their
 * final pass, so they must be kept in step with the kinds handled before it.
 */
#include "rewards/obtainables/ObtainableHelper.h"

#include "engine/core/Log.h"
#include "hero/avatars/Avatars.h"
#include "hero/skills/Skills.h"
#include "items/inventory/Inventory.h"
#include "items/orbs/Orbs.h"
#include "items/ores/Ores.h"
#include "rewards/chests/Chest.h"
#include "rewards/chests/Chests.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/obtainables/RewardUtility.h"

namespace ObtainableHelper {
namespace {

using RewardUtility::GetItems;

/// Appends one stack for each value that `keyOf` gives. A stack looks like the first of its entries.
template <typename Kind, typename KeyOf>
void AddStacks(Obtainables& merged, const Obtainables& items, KeyOf keyOf) {
    // A new key starts with a null stack, which is how the loop tells the first entry from later
    // ones.
    OrderedMap<std::invoke_result_t<KeyOf, const Kind&>, std::shared_ptr<ObtainableAsset>> stacks;
    for (const Kind* item : GetItems<Kind>(items)) {
        std::shared_ptr<ObtainableAsset>& stack = stacks[keyOf(*item)];
        // Currencies of one type with 50 and 30 first give a copy with 50, then a new copy with
        // 80. Working on copies leaves the entries, which others may share, unchanged.
        stack = stack ? stack->CopyWithAmount(stack->Amount + item->Amount) : item->Copy();
    }
    for (const auto& entry : stacks)
        merged.push_back(entry.second);
}

// Gives one key to all entries, so a kind ends up as a single stack.
constexpr auto kAllAlike = [](const ObtainableItem&) { return 0; };

template <typename Kind>
void ObtainEach(const Obtainables& items) {
    for (const Kind* item : GetItems<Kind>(items))
        item->Obtain();
}

/// Obtains each entry with a save asked only of the last one.
template <typename Kind>
void ObtainSavingLast(const Obtainables& items) {
    const std::vector<const Kind*> entries = GetItems<Kind>(items);
    // Three entries are obtained with false, false and true, so the save comes after all of them
    // have been added. With no entries nothing is obtained and no save is asked for.
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->Obtain(i + 1 == entries.size());
}

// Gathers the ores first, so that they are granted in a single call.
void ObtainOres(const Obtainables& items) {
    std::vector<OrePrice> ores;
    for (const ObtainableOreItem* item : GetItems<ObtainableOreItem>(items))
        ores.push_back({item->OreId, item->Amount});
    Find<Ores>()->ObtainOreItems(ores);
}

} // namespace

void ObtainItems(const Obtainables& items) {
    Log::Info("[ObtainableHelper] ObtainItems: {}", items.size());
    // An empty list ends here, before any component is called.
    if (items.empty())
        return;
    Find<Chests>()->ObtainChestItems(GetItems<ObtainableChestItem>(items));
    Find<Eggs>()->ObtainEggItems(GetItems<ObtainableEggItem>(items));
    Find<Skills>()->ObtainSkillItems(items);
    Find<Orbs>()->UnlockRecipes(RewardUtility::GetOrbIds(items));
    Find<Avatars>()->UnlockAvatarItems(GetItems<AvatarItem>(items));
    Find<Inventory>()->AddItems(GetItems<WearableItem>(items), true);
    ObtainOres(items);
    ObtainEach<ObtainableCurrencyItem>(items);
    ObtainSavingLast<ObtainablePetShardItem>(items);

    // Shards of this kind are merged before they are granted: entries of 5 and 7 become one
    // `Obtain` for 12 instead of two calls.
    Obtainables skillShards;
    AddStacks<ObtainableShardRarityItem>(skillShards, items, kAllAlike);
    ObtainEach<ObtainableShardRarityItem>(skillShards);

    for (const Obtainable& item : items) {
        // Leaving out the mass kinds keeps what was granted above from being granted again.
        // Tickets and bundles, for example, are obtained here, and an entry that is already owned
        // is skipped.
        if (item && !IsMassObtainable(item) && !item->IsOwned())
            item->Obtain();
    }
}

bool ObtainFrom(RewardRoad road, const ObtainableItem& item) {
    // `Obtain` gets false when the server credits this kind on this road, so the reward is added
    // without asking for another save.
    return item.Obtain(!RewardGrants::IsCreditedByServer(item.GetKind(), road));
}

Obtainables MergeItems(const Obtainables& items) {
    // The stacks come in the order of these calls, whatever the order of `items`.
    Obtainables merged;
    // Each key decides what counts as alike: currencies merge by type, so two types stay two
    // stacks.
    AddStacks<ObtainableCurrencyItem>(merged, items, [](const auto& item) { return item.Type; });
    AddStacks<ObtainableOreItem>(merged, items, [](const auto& item) { return item.OreId; });
    // Eggs rolled by a chest are made on the spot and share one id, whatever their kind.
    AddStacks<ObtainableEggItem>(merged, items, [](const auto& item) { return std::pair(item.Id, item.Egg); });
    AddStacks<ObtainableTicketItem>(merged, items, kAllAlike);
    AddStacks<ObtainablePetShardItem>(merged, items, [](const auto& item) { return item.ShardRarity; });
    AddStacks<ObtainableChestItem>(merged, items, [](const auto& item) { return item.Chest->ID; });
    AddStacks<ObtainableShardRarityItem>(merged, items, kAllAlike);
    // These entries are shared with `items`, not copied. A kind that is stacked above but missing
    // from `IsStackable` would appear twice.
    std::ranges::copy_if(items, std::back_inserter(merged),
                         [](const Obtainable& item) { return item && !IsStackable(item); });
    return merged;
}

bool IsStackable(const Obtainable& item) {
    using enum ObtainableKind;
    // Tickets are stacked for display but are not among the mass kinds below, so `ObtainItems`
    // grants them one by one.
    static constexpr ObtainableKind kKinds[] = {Currency, Ore, Egg, PetShard, Chest, ShardRarity, RandomShard, Ticket};
    return item && std::ranges::count(kKinds, item->GetKind()) > 0;
}

bool IsMassObtainable(const Obtainable& item) {
    using enum ObtainableKind;
    // Skills, recipes, avatars and wearables are granted in groups although they do not stack.
    static constexpr ObtainableKind kKinds[] = {Currency,    Ore,   Egg,    PetShard, Chest,   ShardRarity,
                                                RandomShard, Skill, Recipe, Avatar,   Wearable};
    return item && std::ranges::count(kKinds, item->GetKind()) > 0;
}

} // namespace ObtainableHelper
