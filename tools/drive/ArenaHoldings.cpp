/*
 * Defines named readings of the player's two ratings, one per multiplayer mode, and of the current
 * PvP tokens, looked up afresh on each call.
 */
#include "drive/Holdings.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/tokens/PvpTokens.h"

namespace {

const DriveHolding kRatings("ratings", [] {
    return nlohmann::json{{"classic", Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Classic)},
                          {"skill", Find<EloScore>()->GetEloScore(GameMode::Multiplayer_Skill)}};
});

const DriveHolding kTokens("pvpTokens", [] { return Find<PvpTokens>()->CurrentTokens; });

} // namespace
