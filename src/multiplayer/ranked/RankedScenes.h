#pragma once

/// The scenes of ranked play, besides `RoomKeys::DuelScene`.
namespace RankedScenes {

inline constexpr const char* BotMatch = "Game_MultiplayerBot";
inline constexpr const char* MatchEnd = "MatchEnd";

} // namespace RankedScenes
