#pragma once

/// How a ranked match moves a rating. The game predicts with it what the server stores.
namespace Elo {

inline constexpr float K = 32;
inline constexpr float Divider = 400;

int GetDelta(int mine, int opponent, bool won);

} // namespace Elo

/// What a ranked match pays.
struct RankedReward {
    int Experience = 0;
    int BaseTokens = 0;

    /// Doubled for a member, and never more than is left in the player's pool.
    int GetTokens(bool isMember, int pool) const;
};

inline constexpr RankedReward kRankedWin{300, 10};
inline constexpr RankedReward kRankedDraw{200, 5};
inline constexpr RankedReward kRankedLoss{100, 2};

/// No bot is rated lower.
inline constexpr int kBotMinElo = 700;
