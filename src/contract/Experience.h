#pragma once

#include <array>

/// The curve of player levels, and what the adventure pays towards it.
namespace ExperienceRules {

inline constexpr int kMaxLevel = 100;
inline constexpr int kPerStageLevel = 5;
/// For a stage's first, second and third star, each paid once a difficulty.
inline constexpr std::array kPerStar{50, 75, 100};

/// The total at which `level` is reached; 0 up to level 1.
int GetThreshold(int level);
/// From 1 to `kMaxLevel`.
int GetLevel(int experience);

/// What a player with `experience` really gets of `amount`: double for a member, nothing at the top level.
int GetGain(int amount, int experience, bool isMember);
/// Before `GetGain`. A loss earns no stars, and a tenth of the rest.
int GetStageExperience(int levelNumber, int oldStars, int newStars, bool isLoss);

} // namespace ExperienceRules
