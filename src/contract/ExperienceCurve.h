#pragma once

/// Which level a total of experience makes.
namespace ExperienceCurve {

inline constexpr int MaxLevel = 100;

/// The total at which `level` begins.
int GetExperienceToLevel(int level);
int GetLevel(int experience);
bool IsMaxLevel(int experience);

} // namespace ExperienceCurve
