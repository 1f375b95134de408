#pragma once

#include "contract/GameMode.h"

/// The experience that the side modes give. Opponents and raids are numbered from 1.
namespace ModeExperience {

inline constexpr int ExperiencePerChallenge = 25;
inline constexpr int ExperienceHardMultiplier = 2;
inline constexpr int ExperiencePerFloor = 25;
inline constexpr int ExperiencePerWave = 25;
inline constexpr int ExperiencePerRoom = 40;
inline constexpr int CompletionExperience = 1000;
inline constexpr int ExperiencePerFight = 250;

// The most that one report may claim.
inline constexpr int RaidRooms = 10;
inline constexpr int DraftWaves = 20;
inline constexpr int MaxTowerKills = 100;

constexpr int ForChallenge(int opponentNumber, Difficulty difficulty, bool win) {
    const int factor = difficulty == Difficulty::Normal ? 1 : ExperienceHardMultiplier;
    return win ? ExperiencePerChallenge * opponentNumber * factor : 0;
}

constexpr int ForTower(int floor) {
    return ExperiencePerFloor * floor;
}

constexpr int ForDraft(int wave) {
    return ExperiencePerWave * wave;
}

/// For the room reached, won or lost.
constexpr int ForRaid(int room, int raidNumber) {
    return ExperiencePerRoom * room * raidNumber + (room >= RaidRooms ? CompletionExperience : 0);
}

constexpr int ForGodFight(bool win) {
    return win ? ExperiencePerFight : 0;
}

} // namespace ModeExperience
