/*
 * Builds the match scenes of five game modes and registers each builder under the scene name that
 * its mode's class holds. Each builder keeps the order that `AddBattle` asks for: a match state
 * and a map state first, then `AddSingleplayerBattle` for the shared board, HUD and extras, then
 * the mode's own start screen and finish, with its match manager last. The modes differ in the
 * kind they pick for each of these roles and in the extra components they put between them.
 */
#include "app/scenes/SceneSets.h"
#include "board/state/ChallengeHexMapState.h"
#include "board/state/ModeHexMapStates.h"
#include "hud/finish/FinishUI.h"
#include "hud/start/MatchStartUI.h"
#include "match/challenge/ChallengeFinish.h"
#include "match/challenge/ChallengeMatchManager.h"
#include "match/draft/DraftMatchFinish.h"
#include "match/draft/DraftModeMatchManager.h"
#include "match/gods/GodFightFinish.h"
#include "match/gods/GodFightMatchEventHandler.h"
#include "match/gods/GodFightMatchManager.h"
#include "match/raid/RaidFinish.h"
#include "match/raid/RaidMatchManager.h"
#include "match/raid/RaidMechanics.h"
#include "match/timing/TurnDurationCounter.h"
#include "match/tower/TowerFinish.h"
#include "match/tower/TowerKillsHandler.h"
#include "match/tower/TowerMatchManager.h"
#include "modes/challenge/QuickChallenge.h"
#include "modes/draft/DraftMode.h"
#include "modes/draft/DraftModeFinishUI.h"
#include "modes/draft/MatchDraftHandler.h"
#include "modes/draft/MatchDraftUI.h"
#include "modes/gods/GodFights.h"
#include "modes/progress/RunProgressUI.h"
#include "modes/raids/RaidFinishUI.h"
#include "modes/raids/Raids.h"
#include "modes/tower/TowerBonuses.h"
#include "modes/tower/TowerOfPower.h"
#include "modes/tower/TowerRewardsUI.h"

namespace {

void BuildChallenge(SceneBuilder& scene) {
    // The match state goes in before the board, whose `CameraAdjust::OnCreate` subscribes to the
    // result of `Find<MatchState>()` without a null check.
    scene.Add<SingleplayerMatchState>();
    scene.Add<ChallengeHexMapState>();
    AddSingleplayerBattle(scene);
    // The other four builders here add no turn counter.
    scene.Add<TurnDurationCounter>();
    scene.Add<BattleStartUI>();
    scene.Add<ChallengeFinish>();
    scene.Add<FinishUI>();
    scene.Add<ChallengeMatchManager>();
}

void BuildTower(SceneBuilder& scene) {
    scene.Add<SingleplayerMatchState>();
    scene.Add<TowerHexMapState>();
    AddSingleplayerBattle(scene);
    // The raid adds the same component with "Room", so the argument is all that sets the two
    // apart.
    scene.Add<RunProgressUI>("Floor");
    scene.Add<TowerRewardsUI>();
    scene.Add<TowerBonuses>();
    scene.Add<AdventureStartUI>();
    scene.Add<TowerFinish>();
    scene.Add<TowerKillsHandler>();
    scene.Add<FinishUI>();
    scene.Add<TowerMatchManager>();
}

void BuildRaid(SceneBuilder& scene) {
    scene.Add<SeriesMatchState>();
    scene.Add<RaidHexMapState>();
    AddSingleplayerBattle(scene);
    scene.Add<RaidMechanics>();
    scene.Add<RunProgressUI>("Room");
    scene.Add<AdventureStartUI>();
    scene.Add<RaidFinish>();
    // Stands where the challenge, the tower and the god fight add the plain `FinishUI`; the draft
    // has its own in the same way.
    scene.Add<RaidFinishUI>();
    scene.Add<RaidMatchManager>();
}

void BuildDraft(SceneBuilder& scene) {
    scene.Add<SeriesMatchState>();
    scene.Add<DraftHexMapState>();
    AddSingleplayerBattle(scene);
    scene.Add<DraftWaveText>();
    scene.Add<MatchDraftUI>();
    scene.Add<MatchDraftHandler>();
    scene.Add<AdventureStartUI>();
    scene.Add<DraftMatchFinish>();
    scene.Add<DraftModeFinishUI>();
    scene.Add<DraftModeMatchManager>();
}

void BuildGodFight(SceneBuilder& scene) {
    scene.Add<SingleplayerMatchState>();
    scene.Add<GodFightHexMapState>();
    AddSingleplayerBattle(scene);
    scene.Add<ChoiceUI>();
    scene.Add<GodFightMatchEventHandler>();
    scene.Add<BattleStartUI>();
    scene.Add<GodFightFinish>();
    scene.Add<FinishUI>();
    scene.Add<GodFightMatchManager>();
}

// The builders have internal linkage, so these constants are the way to reach them: a new mode
// needs a line here as well as a builder.
const SceneRegistration kChallenge(QuickChallenge::kSceneName, BuildChallenge);
const SceneRegistration kTower(TowerOfPower::kSceneName, BuildTower);
const SceneRegistration kRaid(Raids::kSceneName, BuildRaid);
const SceneRegistration kDraft(DraftMode::kSceneName, BuildDraft);
const SceneRegistration kGodFight(GodFights::kSceneName, BuildGodFight);

} // namespace
