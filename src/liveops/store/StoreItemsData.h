#pragma once

#include "engine/scene/Component.h"

class ObtainableItem;

/// The key of one thing for sale.
struct StoreItemDataHolder {
    int Id = 0;
    bool IsWearable = false;
};

/// What the player has bought, and what the store's display windows show.
class StoreItemsData : public Component {
public:
    std::vector<int> BoughtItems;
    /// Each product with the number of its window, in the catalog's order.
    std::vector<std::pair<StoreItemDataHolder, int>> DisplayItemsMap;

    bool IsSoldOut(const ObtainableItem& item) const;
};
