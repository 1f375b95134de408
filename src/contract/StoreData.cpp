/*
 * Defines the JSON conversions of the shop records.
 */
#include "contract/StoreData.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(StoreItemDataHolder, Id, IsWearable);
DEFINE_JSON_RECORD(StoreData, Items);
