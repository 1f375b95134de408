#pragma once

#include "contract/ItemPrices.h"
#include "engine/scene/Component.h"
#include "items/model/WearableItemData.h"

#include <functional>

enum class PurchaseResult;

/// Told once how a step went, with the item as it then is.
using ResultCallback = Callback<PurchaseResult, const OwnedItem&>;

/// What both upgraders share: the server decides and charges, and the local balances follow only after it agreed.
class UpgraderBase : public Component {
protected:
    /// Waits for every pending call, so that the server sees balances that include them, then asks it. `pay` takes from
    /// the local balances what the server has taken.
    Routine Upgrade(OwnedItem item, std::function<void()> pay, ResultCallback onResult);
};

/// Takes an owned item below Heroic one rarity up, for gold, gems and ores.
class ItemUpgrader : public UpgraderBase {
public:
    /// Whichever step is next, rarity or tier.
    static bool CanAfford(const WearableItemData& item);

    /// `upgradePrice` is the price that the player was shown; it is checked and paid.
    void TryUpgradeItem(OwnedItem item, ItemCraftPrice upgradePrice, ResultCallback resultCallback);
};

/// Takes a Heroic item of a set one tier up, for an upgrade kit.
class TierItemUpgrader : public UpgraderBase {
public:
    static constexpr int UpgradePrice = ItemPrices::kKitsPerTier;

    void TryUpgradeItem(OwnedItem item, ResultCallback resultCallback);
};
