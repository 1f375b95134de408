#pragma once

#include "contract/JsonRecord.h"

/// The title data "config": numbers that can be tuned without a new app.
struct ConfigurationData {
    int FreeNameChanges = 0;
    int NameChangePrice = 0;
    int TurnDuration = 0;
    int TurnsToVoidHexes = 0;
    int MultiplayerSearchEvent = 0;
    int MultiplayerBotMin = 0;
    int MultiplayerBotMax = 0;
    float DismantleResources = 0.0f;
};
DECLARE_JSON_RECORD(ConfigurationData);
