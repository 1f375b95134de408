#pragma once

#include "contract/ConfigurationData.h"
#include "contract/GameMode.h"
#include "net/rooms/Room.h"

/// How a ranked room is made, and how it is looked for.
namespace MatchSettings {

/// How far an opponent's rating may be from the player's, either way.
inline constexpr int StrictEloRange = 200;

/// A checksum of the content that both clients of a duel work from. Only those who agree on it are matched.
int GetRulesChecksum();

net::RoomOptions GetEloCreateRoomOptions(int currentElo, GameMode mode, const std::string& map,
                                         const ConfigurationData& config);
std::string GetEloJoinRoomSQLFilter(int elo, GameMode mode);

} // namespace MatchSettings
