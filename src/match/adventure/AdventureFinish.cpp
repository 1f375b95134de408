/*
 * Settles a finished adventure stage: it reports the outcome to the backend, adds the experience,
 * puts the rewards together and records the progress. The launched stage and its difficulty come
 * from Adventure, the stars to give from AdventureStars, and the steps read them afresh.
 * CompleteLevelPoint has to come after whatever needs the stage's earlier stars, as the backend
 * report, the star rewards and the progress event all depend on them.
 */
#include "match/adventure/AdventureFinish.h"

#include "contract/AdventureExperience.h"
#include "liveops/levels/Levels.h"
#include "liveops/membership/MembershipManager.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureStars.h"
#include "rewards/loot/LootTables.h"
#include "session/gateway/BackendAPI.h"
#include "session/services/CustomAnalytics.h"

namespace {

/// Three star rewards still leave room for two rolled ones.
int GetChanceRewardCount(int fixedRewards) {
    return fixedRewards == 3 ? 2 : LootTables::MaxRewards - fixedRewards;
}

// Sends nothing once the stage holds stars, or on a difficulty other than Normal. A stage without
// stars that is lost twice on Normal and then won sends "lose", "lose" and "win".
void ReportFirstAttempt(const Adventure& adventure, const char* status) {
    if (adventure.GetLaunchedStageStars() > 0 || adventure.LaunchedDifficulty != Difficulty::Normal)
        return;
    const int level = adventure.GetLaunchedStage()->GetLevelNumber(Difficulty::Normal);
    CustomAnalytics::SendAttributionEvent("progress", {{"level", std::to_string(level)}, {"status", status}});
}

} // namespace

int AdventureFinish::GiveExperience(MatchResult result) {
    const Adventure& adventure = *Find<Adventure>();
    const int settledStars = Find<AdventureStars>()->GetStarsToGive();
    const AdventureOutcome outcome{.OldStars = adventure.GetLaunchedStageStars(),
                                   .NewStars = result == MatchResult::Lose ? 0 : settledStars,
                                   .LevelNumber =
                                       adventure.GetLaunchedStage()->GetLevelNumber(adventure.LaunchedDifficulty),
                                   .Win = result == MatchResult::Win};
    Find<BackendAPI>()->CloudFinishAdventureLevel(outcome.OldStars, outcome.NewStars, outcome.LevelNumber, outcome.Win);

    const bool isMember = Find<MembershipManager>()->IsSubscribed;
    const int experience = Find<Levels>()->AddMatchExperience(outcome.GetExperience(isMember));
    // A win has to be reported while the stage still shows its earlier stars, or the check in
    // ReportFirstAttempt could drop it.
    if (outcome.Win)
        ReportFirstAttempt(adventure, "win");
    return experience;
}

void AdventureFinish::RollRewards(bool victory, Callback<const Obtainables&> onSuccess) {
    if (!victory)
        return onSuccess({});
    const Adventure& adventure = *Find<Adventure>();
    const Obtainables fixed =
        adventure.GetRewards(Find<AdventureStars>()->GetStarsToGive(), adventure.GetLaunchedStageStars());
    const int chanceRewards = GetChanceRewardCount(static_cast<int>(fixed.size()));
    if (chanceRewards == 0)
        return onSuccess(fixed);

    // `fixed` and `onSuccess` are captured by value, so that they still exist if the roll answers
    // after this method has returned. The fixed rewards stay in front of the rolled ones.
    adventure.RollChanceRewards(*adventure.GetLaunchedStage(), chanceRewards, adventure.LaunchedDifficulty,
                                {this, [fixed, onSuccess](const Obtainables& rolled) {
                                     Obtainables rewards = fixed;
                                     rewards.insert(rewards.end(), rolled.begin(), rolled.end());
                                     onSuccess(rewards);
                                 }});
}

void AdventureFinish::OnFinish(MatchResult result, LevelData levelData) {
    Adventure& adventure = *Find<Adventure>();
    if (result == MatchResult::Win) {
        const int stars = Find<AdventureStars>()->GetStarsToGive();
        // Read before CompleteLevelPoint, so that OnRoomCleared carries the stars from before this
        // win: a stage raised from 1 star to 3 gives 1 and 3.
        const int starsBefore = adventure.GetLaunchedStageStars();
        ObtainMatchRewards(false);
        adventure.CompleteLevelPoint(stars, adventure.LaunchedDifficulty);
        OnRoomCleared.Raise(adventure.LaunchedStageId, starsBefore, stars);
    } else {
        ReportFirstAttempt(adventure, "lose");
    }
    ShowResult(result, levelData);
}
