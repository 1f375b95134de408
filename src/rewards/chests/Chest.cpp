/*
 * Turns a rarity into a concrete reward, in a way that depends on the kind of chest.
 * `RollCategoryReward` receives what has been rolled so far and passes it to most of the
 * catalogues it draws from, and null means that the roll found nothing. `GetBackupReward` then
 * supplies the substitute, which may be null too.
 */
#include "rewards/chests/Chest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hero/companions/CompanionsData.h"
#include "hero/skills/Skills.h"
#include "items/inventory/Inventory.h"
#include "items/model/WearableItems.h"
#include "items/orbs/Orbs.h"
#include "rewards/eggs/Eggs.h"
#include "rewards/obtainables/ContainerItems.h"
#include "rewards/obtainables/ObtainableItems.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/obtainables/RewardUtility.h"
#include "rewards/obtainables/UnlockItems.h"

namespace {

template <typename Kind>
Obtainable PickOne(const std::vector<const Kind*>& kinds) {
    return kinds.empty() ? nullptr : AsReward(Dice().Pick(kinds));
}

Obtainable RollEquipment(Rarity rarity, const Obtainables& rolled) {
    // Wearables rolled earlier also need a place. With 3 empty places and 2 wearables rolled, one
    // more may be drawn; with 3 rolled, none.
    if (RewardUtility::GetWearablesCount(rolled) >= Find<Inventory>()->GetEmptySpace())
        return nullptr;
    return PickOne(Find<WearableItems>()->GetChestRewards(rarity, rolled));
}

Obtainable RollRecipe(Rarity rarity, const Obtainables& rolled) {
    const std::vector<int> ids = Find<Orbs>()->GetLockedRecipes(rarity, RewardUtility::GetOrbIds(rolled));
    return ids.empty() ? nullptr : std::make_shared<ObtainableRecipeItem>(*Orbs::GetOrb(Dice().Pick(ids)));
}

} // namespace

Obtainable Chest::GetReward(int rewardId) const {
    // The projection reads `Id` through each pointer, so `StackRewards` must hold no null. The
    // first match wins.
    const auto found = std::ranges::find(StackRewards, rewardId, &ObtainableItem::Id);
    return found == StackRewards.end() ? nullptr : *found;
}

// A plain chest has no category roll of its own: the kinds that draw by category answer it, and this one says so.
Obtainable Chest::RollCategoryReward(Rarity, const Obtainables&) const {
    Log::Warning("[Chest] GetLockedMainReward() base not implemented");
    return nullptr;
}

Obtainable LootChest::RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const {
    // One category is drawn per roll; when it has nothing to give, no other is tried.
    switch (Dice().Pick(MainRewardCategories)) {
    case ChestRewardCategory::Skill:
        return Find<Skills>()->RollReward(rarity, rolledRewards, CanRollShards);
    case ChestRewardCategory::Cosmetic:
        break;
    case ChestRewardCategory::Egg:
        // Rarity alone decides the egg; earlier rolls play no part.
        return ObtainableEggItem::Make(Eggs::GetEggType(rarity));
    case ChestRewardCategory::PassiveRecipe:
        return RollRecipe(rarity, rolledRewards);
    case ChestRewardCategory::Equipment:
        return RollEquipment(rarity, rolledRewards);
    case ChestRewardCategory::Companion:
        return PickOne(Find<CompanionsData>()->GetChestRewards(rarity, rolledRewards));
    }
    return nullptr;
}

Obtainable LootChest::GetBackupReward() const {
    // The condition groups as (backup set or stack empty). A set backup therefore wins, an empty
    // stack without one gives null, and otherwise a stack reward is drawn.
    return MainRewardBackup || StackRewards.empty() ? MainRewardBackup : Dice().Pick(StackRewards);
}

Obtainable ItemChest::RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const {
    // A full inventory makes this null as well, not only a lack of suitable items.
    return RollEquipment(rarity, rolledRewards);
}

Obtainable ItemChest::GetBackupReward() const {
    // A configured backup takes precedence over the refund.
    if (MainRewardBackup)
        return MainRewardBackup;
    const Obtainable product = Find<ObtainableItems>()->GetChestItem(ID);
    // Only gold and gems have a balance that a refund can go into; a price in real money or PvP tokens would make the
    // grant fail on a balance that does not exist.
    const bool isRefundable =
        product && product->Price > 0 &&
        (product->CurrencyType == CurrencyType::Soft || product->CurrencyType == CurrencyType::Hard);
    // A chest priced at 500 in soft currency gives back 500 of the same currency; a free or
    // unlisted one gives null.
    return isRefundable ? ObtainableCurrencyItem::Make(product->CurrencyType, product->Price) : nullptr;
}

Obtainable SkillChest::RollCategoryReward(Rarity rarity, const Obtainables& rolledRewards) const {
    // Shards are always allowed here, while a `LootChest` decides by `CanRollShards`.
    return Find<Skills>()->RollReward(rarity, rolledRewards, true);
}
