/*
 * Turns total experience into levels and works out what a stage pays. The thresholds are computed
 * once into a table, which GetLevel walks upwards; GetStageExperience gives a raw amount, which
 * still has to pass through GetGain.
 */
#include "contract/Experience.h"

#include <algorithm>
#include <cmath>

namespace ExperienceRules {
namespace {

// One past the top, which the top level's bar runs towards.
using Thresholds = std::array<int, kMaxLevel + 2>;

Thresholds ComputeThresholds() {
    Thresholds thresholds{};
    double sum = 0;
    for (int level = 1; level <= kMaxLevel; ++level) {
        // Level 1 adds 328 and level 2 adds 358, so level 2 is reached at 328 / 4 = 82 and level 3
        // at 686 / 4 = 171. The sum itself stays uncut, so the rounding doesn't build up.
        sum += std::floor(level + 300.0 * std::pow(2.0, level * 0.125));
        thresholds[level + 1] = static_cast<int>(sum * 0.25);
    }
    return thresholds;
}

} // namespace

int GetThreshold(int level) {
    static const Thresholds thresholds = ComputeThresholds();
    return thresholds[std::clamp(level, 0, kMaxLevel + 1)];
}

int GetLevel(int experience) {
    int level = 1;
    while (level < kMaxLevel && experience >= GetThreshold(level + 1))
        ++level;
    return level;
}

int GetGain(int amount, int experience, bool isMember) {
    // The level before the gain decides, so the last gain may carry the total past the top
    // threshold.
    if (GetLevel(experience) >= kMaxLevel)
        return 0;
    return isMember ? 2 * amount : amount;
}

int GetStageExperience(int levelNumber, int oldStars, int newStars, bool isLoss) {
    int amount = levelNumber * kPerStageLevel;
    if (isLoss)
        return amount / 10;
    // Pays only for stars not held before: stage 4 taken from one star to three gives 20 + 75 +
    // 100 = 195. Going past the third star throws.
    for (int star = oldStars; star < newStars; ++star)
        amount += kPerStar.at(star);
    return amount;
}

} // namespace ExperienceRules
