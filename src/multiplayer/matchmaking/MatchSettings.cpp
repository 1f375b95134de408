#include "multiplayer/matchmaking/MatchSettings.h"

#include "contract/GameConfigurations.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/content/Content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// A duel's events name these by id, so a client with other files would see another match.
constexpr const char* kSharedFolders[] = {"board/tiles", "board/layouts", "fighters", "passives", "skills", "statuses"};

/// FNV-1a over the parsed files, which is the same on every machine and however they are indented.
struct RulesChecksum {
    uint32_t Value = 2166136261u;

    RulesChecksum() {
        for (const char* folder : kSharedFolders) {
            for (const ContentNode& file : Content::LoadFolder(folder)) {
                for (const unsigned char byte : file.Json().dump())
                    Value = (Value ^ byte) * 16777619u;
            }
        }
    }
};

} // namespace

int MatchSettings::GetRulesChecksum() {
    return static_cast<int>(Content::Catalog<RulesChecksum>().Value >> 1);
}

RoomProperties MatchSettings::GetRoomProperties(int turnDuration, int turnsToVoidHexes, const std::string& mapName) {
    return {
        {RoomKeys::TurnDuration, turnDuration}, {RoomKeys::VoidHexes, turnsToVoidHexes}, {RoomKeys::MapName, mapName}};
}

net::RoomOptions MatchSettings::GetEloCreateRoomOptions(int currentElo, GameMode mode, const std::string& map,
                                                        const ConfigurationData& config) {
    RoomProperties properties = GetRoomProperties(config.TurnDuration, config.TurnsToVoidHexes, map);
    properties.insert({{RoomKeys::Elo, currentElo},
                       {RoomKeys::Version, GameConfigurations::MultiplayerVersion},
                       {RoomKeys::LobbyMode, mode},
                       {RoomKeys::Rules, GetRulesChecksum()},
                       {RoomKeys::GameMode, mode}});
    return {.Properties = std::move(properties),
            .LobbyProperties = {RoomKeys::Elo, RoomKeys::Version, RoomKeys::LobbyMode, RoomKeys::Rules},
            .Plugins = {RoomKeys::PvpPlugin}};
}

// The version and the rules are shown as well, so that the browser offers only the rooms whose duel this client would
// play by the same numbers; another build's board would part from this one's at the first hit.
net::RoomOptions MatchSettings::GetRoomOptions(int mode, int turnDuration, int turnsToVoidHexes,
                                               const std::string& mapName) {
    RoomProperties properties = GetRoomProperties(turnDuration, turnsToVoidHexes, mapName);
    properties.insert({{RoomKeys::GameMode, mode},
                       {RoomKeys::Version, GameConfigurations::MultiplayerVersion},
                       {RoomKeys::Rules, GetRulesChecksum()}});
    return {.MaxPlayers = GameConfigurations::MatchPlayers,
            .Properties = std::move(properties),
            .LobbyProperties = {RoomKeys::GameMode, RoomKeys::Version, RoomKeys::Rules}};
}

bool MatchSettings::IsRankedRoom(const RoomProperties& properties) {
    return properties.contains(RoomKeys::Elo);
}

// The rules clause mends what the version alone cannot: two builds of one version with other skill or tile files
// would each play the duel by their own numbers, and their boards would part at the first hit.
std::string MatchSettings::GetEloJoinRoomSQLFilter(int elo, GameMode mode, PvPFilterType filterType) {
    const bool isAny = filterType == PvPFilterType::Any;
    const int low = isAny ? AnyEloMin : elo - StrictEloRange;
    const int high = isAny ? AnyEloMax : elo + StrictEloRange;
    return fmt::format("{} BETWEEN {} AND {} AND {} = {} AND {} = {} AND {} = {}", RoomKeys::Elo, low, high,
                       RoomKeys::Version, GameConfigurations::MultiplayerVersion, RoomKeys::LobbyMode,
                       static_cast<int>(mode), RoomKeys::Rules, GetRulesChecksum());
}
