#include "multiplayer/match/N_MatchFinish.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/audio/GameAudio.h"
#include "multiplayer/match/N_MatchManager.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/ranked/RankedMatchData.h"

namespace {

constexpr float kCheerSeconds = 1.7f;
constexpr float kFadeDelaySeconds = 0.5f;

} // namespace

void N_MatchFinish::OnCreate() {
    // A duel finished before its start records nothing and goes straight to the end fade.
    OnAbandoned.Subscribe(this, [this] { After(kFadeDelaySeconds, [] { Find<N_MatchManager>()->FadeOut(); }); });
}

// Recorded before the cheer, so that a winner who quits during it does not take it for a loss at the next start. A duel
// that never started records nothing.
int N_MatchFinish::GiveExperience(MatchResult result) {
    if (Find<N_MatchState>()->IsMatchStarted())
        RankedMatchData::SetMatchEnd(result);
    return 0;
}

Routine N_MatchFinish::FinishRoutine(MatchResult result, LevelData levelData) {
    co_await Seconds(kCheerSeconds);
    co_await Find<N_MatchState>()->ActionsSettled();
    OnFinish(result, levelData);
}

void N_MatchFinish::OnFinish(MatchResult result, LevelData) {
    Log::Info("[N_MatchFinish] Finish: {}", EnumName(result));
    GameAudio::PlaySound(result == MatchResult::Win ? "win" : "lose");
    if (result == MatchResult::Win)
        ObtainMatchRewards(false);
    After(kFadeDelaySeconds, [] { Find<N_MatchManager>()->FadeOut(); });
}
