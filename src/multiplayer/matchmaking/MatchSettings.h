#pragma once

#include "contract/ConfigurationData.h"
#include "contract/GameMode.h"
#include "net/rooms/Room.h"

/// How wide a search's window of ratings is. A search keeps to Strict.
enum class PvPFilterType { Strict, Lose, Any };

/// How a ranked room is made and looked for, and how a friendly one is made.
namespace MatchSettings {

/// The sides that the form of a room of the player's own offers; its duel is played by the first alone.
inline constexpr const char* DuelMatchup = "1v1";
inline const std::vector<std::string> Matchups{DuelMatchup, "2v2"};

/// How far an opponent's rating may be from the player's, either way.
inline constexpr int StrictEloRange = 200;
/// The window of the Any filter, whatever the player's rating.
inline constexpr int AnyEloMin = 0;
inline constexpr int AnyEloMax = 5000;

/// A checksum of the content that both clients of a duel work from. Only those who agree on it are matched.
int GetRulesChecksum();

net::RoomOptions GetEloCreateRoomOptions(int currentElo, GameMode mode, const std::string& map,
                                         const ConfigurationData& config);
/// Those of a friendly room: the room of two that the arena's own-room form opens, whose duel moves no rating.
net::RoomOptions GetRoomOptions(int mode, int turnDuration, int turnsToVoidHexes, const std::string& mapName);
/// The properties that every room of a duel carries, and that no lobby shows.
RoomProperties GetRoomProperties(int turnDuration, int turnsToVoidHexes, const std::string& mapName);
/// The server writes a rating into a ranked room only, and makes no friendly room that carries one.
bool IsRankedRoom(const RoomProperties& properties);

/// Lose has no window of its own, and is taken as Strict.
std::string GetEloJoinRoomSQLFilter(int elo, GameMode mode, PvPFilterType filterType = PvPFilterType::Strict);

} // namespace MatchSettings
