/*
 * Reports a god fight's outcome, then rolls and grants loot for a win alone. A draw is reported as
 * won, yet it gets no loot and the defeat screen.
 */
#include "match/gods/GodFightFinish.h"

#include "contract/ModeExperience.h"
#include "liveops/levels/Levels.h"
#include "modes/gods/GodFights.h"
#include "session/gateway/BackendAPI.h"

int GodFightFinish::GiveExperience(MatchResult result) {
    // A draw counts as a win in the report and for experience, though it grants nothing.
    const bool win = result != MatchResult::Lose;
    Find<BackendAPI>()->CloudFinishGodFight(Find<GodFights>()->GetLaunchedFight().Id, win);
    return Find<Levels>()->AddMatchExperience(ModeExperience::ForGodFight(win));
}

void GodFightFinish::RollRewards(bool victory, Callback<const Obtainables&> onSuccess) {
    // Without a win the callback still runs, at once and with no rewards, because the finish goes
    // on only from there.
    victory ? Find<GodFights>()->RollRewards(std::move(onSuccess)) : onSuccess({});
}

void GodFightFinish::OnFinish(MatchResult result, LevelData levelData) {
    if (result == MatchResult::Win)
        ObtainMatchRewards(false);
    ShowResult(result, levelData);
}
