/*
 * Defines the JSON conversions of the store offer records.
 */
#include "contract/rewards/OfferData.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(ItemCustomDataHolder, DisplayWindow, SinglePurchase);
DEFINE_JSON_RECORD(OfferData, Data);
