#pragma once

#include "contract/ItemPrices.h"
#include "engine/scene/Component.h"

class WearableItemData;
struct CombinedInfo;

/// What an item's next step of rarity costs, and what dismantling it gives back, by the title data's table.
class ItemUpgradePrices : public Component {
public:
    ItemCraftPrice GetCraftPrice(const WearableItemData& item) const;
    std::vector<OrePrice> GetDismantleReward(const WearableItemData& item) const;

private:
    void OnCreate() override;
    void OnAuthenticated(const CombinedInfo& info);

    ItemUpgradePricesData m_Table;
};
