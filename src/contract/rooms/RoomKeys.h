#pragma once

/// The names that a room of two, ranked or friendly, is made with.
namespace RoomKeys {

inline constexpr const char* Lobby = "customSqlLobby";
inline constexpr const char* PvpPlugin = "PvPPlugin";
inline constexpr const char* DuelScene = "Game_Multiplayer";

// The properties that the lobby filters on.
inline constexpr const char* Elo = "C0";
inline constexpr const char* Version = "C1";
inline constexpr const char* LobbyMode = "C2";
inline constexpr const char* Rules = "C3";

inline constexpr const char* GameMode = "gm";
inline constexpr const char* MapName = "mn";
inline constexpr const char* TurnDuration = "td";
inline constexpr const char* VoidHexes = "vh";

/// Set by the server in a ranked room whose two players have settled their ranked duels with each other for the
/// day: the duel settles nothing.
inline constexpr const char* Unrated = "ur";

/// The shared clock at the start of the turn, and the fighter whose turn it is.
inline constexpr const char* TurnStart = "TStart";
inline constexpr const char* TurnId = "TId";

} // namespace RoomKeys
