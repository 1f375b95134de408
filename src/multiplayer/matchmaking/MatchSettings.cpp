#include "multiplayer/matchmaking/MatchSettings.h"

#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"

#include <fmt/format.h>

net::RoomOptions MatchSettings::GetEloCreateRoomOptions(int currentElo, GameMode mode, const std::string& map,
                                                        const Configurations& config) {
    return {.Properties = {{RoomKeys::Elo, currentElo},
                           {RoomKeys::Version, GameConfigurations::MultiplayerVersion},
                           {RoomKeys::LobbyMode, mode},
                           {RoomKeys::TurnDuration, config.TurnDuration},
                           {RoomKeys::VoidHexes, config.TurnsToVoidHexes},
                           {RoomKeys::MapName, map},
                           {RoomKeys::GameMode, mode}},
            .LobbyProperties = {RoomKeys::Elo, RoomKeys::Version, RoomKeys::LobbyMode},
            .Plugins = {RoomKeys::PvpPlugin}};
}

std::string MatchSettings::GetEloJoinRoomSQLFilter(int elo, GameMode mode) {
    return fmt::format("{} BETWEEN {} AND {} AND {} = {} AND {} = {}", RoomKeys::Elo, elo - StrictEloRange,
                       elo + StrictEloRange, RoomKeys::Version, GameConfigurations::MultiplayerVersion,
                       RoomKeys::LobbyMode, static_cast<int>(mode));
}
