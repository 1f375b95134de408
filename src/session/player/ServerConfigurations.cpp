/*
 * Fills `Config` from the title data that each login payload brings, replacing what an earlier
 * login left.
 */
#include "session/player/ServerConfigurations.h"

#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "session/login/BackendAuthentication.h"

#include <nlohmann/json.hpp>

void ServerConfigurations::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &ServerConfigurations::LoadConfigurations);
}

void ServerConfigurations::LoadConfigurations(const CombinedInfo& info) {
    const std::string text = info.FindTitleData(GameStatics::KEY_CONFIGURATIONS).value_or("");
    // The reset comes first, so a missing, empty or unreadable text leaves the defaults and not
    // the values of an earlier login.
    Config = {};
    try {
        if (!text.empty()) {
            Config = nlohmann::json::parse(text).get<ConfigurationData>();
            Log::Info(
                "CONFIG\nMinTimer: {}\nMaxTimer: {}\nTurnDuration: {}\nTurnsToVoidHexes: {}\nDismantleResources: {}",
                Config.MultiplayerBotMin, Config.MultiplayerBotMax, Config.TurnDuration, Config.TurnsToVoidHexes,
                Config.DismantleResources);
        }
    } catch (const nlohmann::json::exception& error) {
        // Covers malformed JSON and fields of the wrong type alike; `Config` is then still as the
        // reset left it.
        Log::Warning("[ServerConfigurations] The configuration cannot be read: {}", error.what());
    }
}
