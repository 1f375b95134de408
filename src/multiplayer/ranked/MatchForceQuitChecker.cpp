/*
 * Detects on creation a match record still marked as in progress, settles it as a loss, and then
 * brings ratings, experience and tokens in line with the backend.
 */
#include "multiplayer/ranked/MatchForceQuitChecker.h"

#include "contract/GameStatics.h"
#include "engine/core/Log.h"
#include "liveops/levels/Levels.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/tokens/PvpTokens.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"

void MatchForceQuitChecker::OnCreate() {
    if (!RankedMatchData::IsGameInProgress())
        return;
    Log::Info("[MatchForceQuitChecker] Player force quit match, setting new elo...");
    // Must precede ResetData, since the report reads the opponent and mode from the record.
    RankedMatchData::SetMatchEnd(MatchResult::Lose);
    RankedMatchData::ResetData();
    After(0, [this] { Start(CatchUp()); });
}

// The server may have settled the match before this login or after it, and only it knows which.
Routine MatchForceQuitChecker::CatchUp() {
    const Ref<BackendAPI> backend = Find<BackendAPI>();
    // Waits for pending requests before the profile is read.
    co_await backend->RequestsFinished();
    backend->GetPlayerProfile(Find<BackendAuthentication>()->GetPlayerId(),
                              {this, &MatchForceQuitChecker::OnGotProfile});
    Find<PvpTokens>()->FetchTokensBackend();
}

void MatchForceQuitChecker::OnGotProfile(const PlayerProfile& profile) {
    Find<EloScore>()->SetEloScores(profile.Statistics);
    Levels& levels = *Find<Levels>();
    // With 500 on the server and 450 here, 50 is added; a missing statistic counts as 0 and adds
    // nothing.
    const int missing = FindStatistic(profile.Statistics, GameStatics::KEY_EXPERIENCE).value_or(0) - levels.Experience;
    if (missing > 0)
        levels.AddExperience(missing, false);
}
