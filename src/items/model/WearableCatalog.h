#pragma once

#include "items/model/WearableItem.h"

/// Every wearable kind of content/items/wearables, as the designers wrote it.
class WearableCatalog {
public:
    WearableCatalog();

    static const WearableCatalog& Instance();

    const std::vector<WearableItem>& All() const { return m_Items; }
    const WearableItem* Find(int id) const;
    /// The kind whose id a content file gives.
    const WearableItem& Read(const ContentNode& id) const;

private:
    std::vector<WearableItem> m_Items;
};
