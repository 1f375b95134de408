#pragma once

/// The constants of the game that neither designers nor the server may change.
namespace GameConfigurations {

inline constexpr const char* AppVersion = "1.0.0";

inline constexpr int MinNameLength = 2;
inline constexpr int MaxNameLength = 25;

inline constexpr int MultiplayerVersion = 20;
inline constexpr int MatchPlayers = 2;
inline constexpr int DefaultElo = 1000;

inline constexpr int Team1Id = 0;
inline constexpr int Team2Id = 1;

// Object layers of the fighters.
inline constexpr int EnemyLayer = 8;
inline constexpr int AllyLayer = 9;

inline constexpr int MaxSkills = 7;
inline constexpr int PlayerBaseHP = 100;
inline constexpr int PlayerBaseAP = 100;
inline constexpr int PlayerBaseMP = 2;
inline constexpr float CritMultiplier = 1.5f;

inline constexpr int TowerTicketPrice = 1;
inline constexpr int RaidTicketPrice = 3;

} // namespace GameConfigurations
