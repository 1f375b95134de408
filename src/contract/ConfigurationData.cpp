/*
 * Names the fields of the tunable configuration that take part in its JSON form.
 */
#include "contract/ConfigurationData.h"

#include <nlohmann/json.hpp>

DEFINE_JSON_RECORD(ConfigurationData, FreeNameChanges, NameChangePrice, TurnDuration, TurnsToVoidHexes,
                   MultiplayerSearchEvent, MultiplayerBotMin, MultiplayerBotMax, DismantleResources);
