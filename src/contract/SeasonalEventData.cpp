/*
 * Defines the JSON conversions of the two seasonal event records.
 */
#include "contract/SeasonalEventData.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(SeasonalEventData, Id, EndDate);
DEFINE_JSON_RECORD(PlayerSeasonalEventsData, CompletedEvents);
