#pragma once

/// The scenes of a ranked match.
namespace RankedScenes {

inline constexpr const char* Duel = "Game_Multiplayer";
inline constexpr const char* BotMatch = "Game_MultiplayerBot";
inline constexpr const char* MatchEnd = "MatchEnd";

} // namespace RankedScenes
