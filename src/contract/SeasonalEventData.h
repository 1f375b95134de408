#pragma once

#include "contract/JsonRecord.h"

#include <string>
#include <vector>

/// The title data "seasonal_event": the event that runs.
struct SeasonalEventData {
    int Id = -1;
    /// As "2027-02-01", which may be followed by a time as "T18:00:00".
    std::string EndDate;
};
DECLARE_JSON_RECORD(SeasonalEventData);

/// The user data "seasonal_event".
struct PlayerSeasonalEventsData {
    std::vector<int> CompletedEvents;
};
DECLARE_JSON_RECORD(PlayerSeasonalEventsData);
