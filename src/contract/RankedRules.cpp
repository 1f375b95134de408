/*
 * Computes how a ranked match moves a rating and what it pays in tokens.
 */
#include "contract/RankedRules.h"

#include <algorithm>
#include <cmath>

// Equal ratings expect 0.5, so a win gives 16; beating an opponent rated 400 higher gives 29.
int Elo::GetDelta(int mine, int opponent, bool won) {
    const float expected = 1 / (std::pow(10.0f, static_cast<float>(opponent - mine) / Divider) + 1);
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(K * ((won ? 1.0f : 0.0f) - expected)));
}

int RankedReward::GetTokens(bool isMember, int pool) const {
    return std::min(isMember ? 2 * BaseTokens : BaseTokens, pool);
}
