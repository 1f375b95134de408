/*
 * Reports a finished challenge to the backend, adds its experience and hands out the rewards of a
 * win. The opponent and the difficulty come from the launched QuickChallenge.
 */
#include "match/challenge/ChallengeFinish.h"

#include "contract/ModeExperience.h"
#include "liveops/levels/Levels.h"
#include "modes/challenge/QuickChallenge.h"
#include "session/gateway/BackendAPI.h"

int ChallengeFinish::GiveExperience(MatchResult result) {
    const QuickChallenge& challenge = *Find<QuickChallenge>();
    const int number = challenge.GetLaunchedOpponent().GetNumber();
    const Difficulty difficulty = challenge.GetLaunchedDifficulty();
    // A draw counts as a win in the report and for experience, though it grants nothing.
    const bool win = result != MatchResult::Lose;
    Find<BackendAPI>()->CloudFinishChallenge(number, win, static_cast<int>(difficulty));
    return Find<Levels>()->AddMatchExperience(ModeExperience::ForChallenge(number, difficulty, win));
}

void ChallengeFinish::RollRewards(bool victory, Callback<const Obtainables&> onSuccess) {
    // Only the chosen branch runs, so the callback is moved away on a win alone and is still whole
    // for the empty answer.
    victory ? Find<QuickChallenge>()->CollectWin(std::move(onSuccess)) : onSuccess({});
}

void ChallengeFinish::OnFinish(MatchResult result, LevelData levelData) {
    // Stricter than the test in GiveExperience: a draw goes straight to the result.
    if (result == MatchResult::Win)
        ObtainMatchRewards(false);
    ShowResult(result, levelData);
}
