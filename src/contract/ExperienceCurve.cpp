/*
 * Finds the level for a total of experience, summing the curve anew at each call. Experience.cpp
 * uses the same formula, so changing only one would make their levels disagree.
 */
#include "contract/ExperienceCurve.h"

#include <cmath>

namespace ExperienceCurve {

int GetExperienceToLevel(int level) {
    double sum = 0;
    for (int i = 1; i < level; ++i)
        sum += std::floor(i + 300.0 * std::pow(2.0, i * 0.125));
    return static_cast<int>(std::floor(sum * 0.25));
}

int GetLevel(int experience) {
    int level = 1;
    while (level < MaxLevel && experience >= GetExperienceToLevel(level + 1))
        ++level;
    return level;
}

bool IsMaxLevel(int experience) {
    return experience >= GetExperienceToLevel(MaxLevel);
}

} // namespace ExperienceCurve
