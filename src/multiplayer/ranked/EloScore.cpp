/*
 * Holds one rating for each ranked mode, filled from the login payload and later overwritten by
 * profile statistics. Between those, SetNewElo applies a match result locally and keeps the old
 * rating in the preferences, from which the change is worked out.
 */
#include "multiplayer/ranked/EloScore.h"

#include "contract/GameConfigurations.h"
#include "contract/GameStatics.h"
#include "contract/RankedRules.h"
#include "engine/platform/Prefs.h"
#include "session/login/BackendAuthentication.h"

namespace {

constexpr const char* PreviousEloKey = "prev_elo";

} // namespace

void EloScore::OnCreate() {
    Find<BackendAuthentication>()->SubscribePayload(this, &EloScore::OnAuthenticated);
}

// A start shows no change until the next rated match.
void EloScore::OnStart() {
    Prefs::Delete(PreviousEloKey);
}

void EloScore::OnAuthenticated(const CombinedInfo& info) {
    for (auto& [mode, rating] : m_CurrentEloScores) {
        const std::optional<int> stored = info.FindStatistic(GameStatics::GetEloScoreKey(mode));
        // An account without a stored rating gets the default on both sides: saved to the backend
        // and used here.
        if (!stored)
            Find<BackendAuthentication>()->SaveDefaultElo(mode);
        rating = stored.value_or(GameConfigurations::DefaultElo);
    }
}

int EloScore::GetEloScore(GameMode mode) const {
    const auto found = m_CurrentEloScores.find(mode);
    return found == m_CurrentEloScores.end() ? 0 : found->second;
}

void EloScore::SetEloScores(const std::vector<StatisticValue>& statistics) {
    // A mode missing from the statistics keeps its present rating.
    for (auto& [mode, rating] : m_CurrentEloScores)
        rating = FindStatistic(statistics, GameStatics::GetEloScoreKey(mode)).value_or(rating);
    OnUpdated.Raise();
}

void EloScore::SetNewElo(int opponentElo, bool won, GameMode mode) {
    const auto found = m_CurrentEloScores.find(mode);
    if (found == m_CurrentEloScores.end())
        return;
    // The new rating is worked out before the exchange: from 1000 with a delta of 16, the map gets
    // 1016 and the preferences 1000.
    Prefs::SetInt(PreviousEloKey, std::exchange(found->second, GetEloRating(found->second, opponentElo, won)));
    OnUpdated.Raise();
}

int EloScore::GetPreviousElo(GameMode mode) const {
    return Prefs::GetInt(PreviousEloKey, GetEloScore(mode));
}

int EloScore::GetEloRating(int mine, int opponent, bool won) {
    return mine + Elo::GetDelta(mine, opponent, won);
}
