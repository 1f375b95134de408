/*
 * Converts Configurations to and from JSON, each listed member under its own name.
 */
#include "contract/Configurations.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(Configurations, FreeNameChanges, NameChangePrice, TurnDuration, TurnsToVoidHexes,
                   MultiplayerSearchEvent, MultiplayerBotMin, MultiplayerBotMax, DismantleResources);
