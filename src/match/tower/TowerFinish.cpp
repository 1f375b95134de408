/*
 * Books the floor's kills, then either climbs on or ends the run. A win pays out, moves the climb
 * up and, after a wait, opens the bonuses or loads the next floor. A loss finishes the run first,
 * and its rewards are rolled in the callback that brings the run's figures.
 */
#include "match/tower/TowerFinish.h"

#include "foundation/audio/GameAudio.h"
#include "match/tower/TowerKillsHandler.h"
#include "match/tower/TowerMatchManager.h"
#include "modes/progress/RunProgressUI.h"
#include "modes/tower/TowerBonuses.h"
#include "modes/tower/TowerOfPower.h"
#include "session/gateway/BackendAPI.h"

namespace {

constexpr float kSecondsToNextFloor = 2.3f;
constexpr float kSecondsToBonuses = 2;

} // namespace

void TowerFinish::OnFinish(MatchResult result, LevelData levelData) {
    Find<TowerKillsHandler>()->AddKills();
    if (result == MatchResult::Win)
        Start(ClimbOn());
    else
        EndRun(result, levelData);
}

Routine TowerFinish::ClimbOn() {
    // Taken from the match, whose floor stays the same, so the banner and the bonus check still
    // mean the floor just won after the climb is incremented.
    const int floor = Find<TowerMatchManager>()->CurrentFloor();
    const bool isBonusFloor = floor % TowerOfPower::FloorsToBonus == 0;
    GameAudio::PlaySound("win");
    ObtainMatchRewards(false);
    // Before the bonuses the banner makes way for them; otherwise it stands until the next floor comes in.
    const float wait = isBonusFloor ? kSecondsToBonuses : kSecondsToNextFloor;
    Find<RunProgressUI>()->ShowBanner(fmt::format("Floor {} cleared!", floor), wait);
    // Must come before LaunchFloor, because the next match's manager reads its floor from the
    // climb when it is constructed.
    Find<TowerOfPower>()->IncrementCurrentFloor();

    co_await Seconds(wait);
    if (isBonusFloor)
        Find<TowerBonuses>()->ShowBonusesUI();
    else
        TowerMatchManager::LaunchFloor();
}

void TowerFinish::EndRun(MatchResult result, LevelData levelData) {
    GameAudio::PlaySound("lose");
    const auto onCounted = [this, result, levelData](const TowerRunFinishData& run) {
        // Copies the floor, as `run` is a reference that need not outlive the callback.
        const auto tell = [floor = run.Floor] {
            BackendAPI::SendEvent("tower_run_completed", fmt::format("Floors: {}", floor));
        };
        Find<TowerOfPower>()->RollRewards(run.Floor, PayOut(result, levelData, run.ExperienceGained, tell, false));
    };
    Find<TowerOfPower>()->FinishTowerRun({this, onCounted});
}
