#pragma once

#include "contract/JsonRecord.h"

#include <vector>

/// The key of one thing for sale.
struct StoreItemDataHolder {
    int Id = 0;
    bool IsWearable = false;
};
DECLARE_JSON_RECORD(StoreItemDataHolder);

/// The title data "shop" and "shop_pvp": what each sells, in the order on show.
struct StoreData {
    std::vector<StoreItemDataHolder> Items;
};
DECLARE_JSON_RECORD(StoreData);
