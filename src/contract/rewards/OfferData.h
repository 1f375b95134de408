#pragma once

#include "contract/JsonRecord.h"

#include <vector>

/// How the store offers a product.
struct ItemCustomDataHolder {
    int DisplayWindow = -1;
    bool SinglePurchase = false;
};
DECLARE_JSON_RECORD(ItemCustomDataHolder);

/// The custom data of an obtainable in the catalog; only the first offer counts.
struct OfferData {
    std::vector<ItemCustomDataHolder> Data;
};
DECLARE_JSON_RECORD(OfferData);
