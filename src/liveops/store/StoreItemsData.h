#pragma once

#include "contract/StoreData.h"
#include "engine/scene/Component.h"

class ObtainableItem;

/// What the player has bought, and what the store's display windows show.
class StoreItemsData : public Component {
public:
    std::vector<int> BoughtItems;
    /// Each product with the number of its window, in the catalog's order.
    std::vector<std::pair<StoreItemDataHolder, int>> DisplayItemsMap;

    bool IsSoldOut(const ObtainableItem& item) const;
};
