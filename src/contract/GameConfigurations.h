#pragma once

/// The constants of the game that neither designers nor the server may change.
namespace GameConfigurations {

inline constexpr const char* AppVersion = "1.0.0";
/// The frames a second that the game asks for, as the engine's clock steps.
inline constexpr int TargetFPS = 60;
/// The app version that the chat service is given.
inline constexpr const char* ChatAppVersion = "1";

inline constexpr int MinNameLength = 2;
inline constexpr int MaxNameLength = 25;

inline constexpr int MultiplayerVersion = 20;
inline constexpr int MatchPlayers = 2;
inline constexpr int DefaultElo = 1000;
inline constexpr int TriesToLosenFilter = 5;
inline constexpr int RoomsToUseSQLLobby = 0;

/// The layout that a match is given when no layout has the name that it asks for.
inline constexpr const char* DefaultMapName = "Random";

inline constexpr int Team1Id = 0;
inline constexpr int Team2Id = 1;

// Object layers of the fighters, and of the parts of a tile that taps and sight look at.
inline constexpr int EnemyLayer = 8;
inline constexpr int AllyLayer = 9;
inline constexpr int SelfLayer = 12;
inline constexpr int HexHighlightLayer = 11;
/// A tile's highlight while the tile holds an object such as an ore.
inline constexpr int OreHighlightLayer = 20;
/// A tile's line-of-sight trigger while the tile blocks visibility, and while it does not.
inline constexpr int HexBlockViewLayer = 13;
inline constexpr int HexViewLayer = 14;

inline constexpr int MaxSkills = 7;
inline constexpr int PlayerBaseHP = 100;
inline constexpr int PlayerBaseAP = 100;
inline constexpr int PlayerBaseMP = 2;
inline constexpr float CritMultiplier = 1.5f;

inline constexpr int TowerTicketPrice = 1;
inline constexpr int RaidTicketPrice = 3;

} // namespace GameConfigurations
