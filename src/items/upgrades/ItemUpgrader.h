#pragma once

#include "engine/scene/Component.h"
#include "items/model/WearableItemData.h"

struct ItemCraftPrice;

enum class UpgradeResult { Success, NotEnoughMaterials, Failed };

/// Takes an owned item one step up: a rarity for gold, gems and ores or, for a Heroic item of a set, a tier for a kit.
/// The server decides and charges; the local balances follow.
class ItemUpgrader : public Component {
public:
    bool CanAfford(const WearableItemData& item) const;
    void TryUpgradeItem(OwnedItem item, Callback<UpgradeResult> onResult);

private:
    Routine Upgrade(OwnedItem item, Callback<UpgradeResult> onResult);
    void Pay(const WearableItemData& before);
};
