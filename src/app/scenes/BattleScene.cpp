/*
 * Composes the battle that match scenes share, in layers. AddBattleRules adds the board's rules,
 * spawning, summons and skills; AddBattle puts overlays, playing field and HUD around it;
 * AddSingleplayerBattle extends that with ores, objects, autoplay, the finish and more. A scene
 * calls the outermost layer it wants and adds its own parts itself: the adventure takes the
 * singleplayer layer, the introduction only AddBattle. Calling two layers for one scene would add
 * the inner parts twice.
 */
#include "app/scenes/SceneSets.h"
#include "board/BoardSetup.h"
#include "engine/scene/Scenes.h"
#include "entities/spawning/EntitiesListener.h"
#include "entities/spawning/EntitySpawner.h"
#include "entities/summons/SummonTracker.h"
#include "hud/companions/MatchCompanionsUI.h"
#include "hud/effects/MatchCollectEffectUI.h"
#include "hud/effects/MatchImpactEffects.h"
#include "hud/effects/PreMatchEffects.h"
#include "hud/finish/MatchFinishUI.h"
#include "hud/frame/MatchButtons.h"
#include "hud/frame/MatchPlayStateHandlerUI.h"
#include "hud/inspection/MatchEntityStatsUI.h"
#include "hud/inspection/MatchStatsUI.h"
#include "hud/log/MatchActionLogsUI.h"
#include "hud/menu/MatchExitUI.h"
#include "hud/order/RoundTrackerUI.h"
#include "hud/order/TurnOrderListUI.h"
#include "hud/ores/MatchOresUI.h"
#include "hud/skillbar/PlayerSkillsUI.h"
#include "hud/sound/MatchAudio.h"
#include "hud/speech/MatchEntitySpeech.h"
#include "hud/statuses/MatchEntityStatusTrackerUI.h"
#include "hud/texts/WorldSkillIconUI.h"
#include "hud/trackers/ValueTrackersUI.h"
#include "hud/turn/MatchOnTurnUI.h"
#include "hud/turn/TurnButtonHandler.h"
#include "items/dismantle/ItemDismantlerUI.h"
#include "items/equipment/EquipItemUI.h"
#include "match/achievements/MatchAchievements.h"
#include "match/autoplay/MatchAutoPlay.h"
#include "match/background/MatchBackground.h"
#include "match/collectables/MatchCollectables.h"
#include "match/guides/MatchGuides.h"
#include "match/logs/MatchActionLogs.h"
#include "match/objects/MatchObjects.h"
#include "match/ores/MatchOres.h"
#include "match/referee/MatchState.h"
#include "match/timing/MatchTimeScale.h"
#include "multiplayer/fighters/N_EntitySpawner.h"
#include "multiplayer/fighters/N_SummonTracker.h"
#include "rewards/video/RewardedVideoAds.h"
#include "skills/casting/MatchPlayerSkills.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/pets/PetSkillLauncher.h"

namespace {

// Called after AddBattleRules, so the components of the rules are already in the scene when these
// are added.
void AddField(SceneBuilder& scene) {
    scene.Add<MatchBackground>();
    AddBoardControls(scene);
    scene.Add<MatchAudio>();
    scene.Add<PreMatchEffects>();
    scene.Add<MatchImpactEffects>();
    scene.Add<MatchCollectEffectUI>();
    scene.Add<WorldSkillIconUI>();
    scene.Add<MatchEntitySpeech>();
}

// A plain list without conditions: a match gets the same panels from here whatever
// MatchState::IsMultiplayer() answers. Parts for one mode are added by the scene of that mode.
void AddHud(SceneBuilder& scene) {
    scene.Add<MatchPlayStateHandlerUI>();
    scene.Add<RoundTrackerUI>();
    scene.Add<TurnOrderListUI>();
    scene.Add<ValueTrackersUI>();
    scene.Add<TurnButtonHandler>();
    scene.Add<PlayerSkillsUI>();
    scene.Add<MatchCompanionsUI>();
    scene.Add<MatchOnTurnUI>();
    scene.Add<MatchEntityStatusTrackerUI>();
    scene.Add<MatchStatsUI>();
    scene.Add<MatchEntityStatsUI>();
    scene.Add<MatchButtons>();
    scene.Add<MatchExitUI>();
    scene.Add<MatchActionLogsUI>();
}

} // namespace

// Both multiplayer tests run while the scene is being built, so the kind of match has to be
// settled before that. They need the same answer, as the N_ spawner goes with the N_ summon
// tracker; one of each pair is added, never both.
void AddBattleRules(SceneBuilder& scene) {
    AddBoardRules(scene);
    if (MatchState::IsMultiplayer())
        scene.Add<N_EntitySpawner>();
    else
        scene.Add<EntitySpawner>();
    scene.Add<EntitiesListener>();
    if (MatchState::IsMultiplayer())
        scene.Add<N_SummonTracker>();
    else
        scene.Add<SummonTracker>();
    scene.Add<MatchSkillHelper>();
    scene.Add<MatchPlayerSkills>();
    scene.Add<PetSkillLauncher>();
    scene.Add<MatchActionLogs>();
}

// Leaves the opening fade to the caller, since scenes differ in it: hexagons for a singleplayer
// battle, a basic one for the introduction.
void AddBattle(SceneBuilder& scene) {
    // What the board and the fighters show as the match starts, made then rather than with the scene.
    for (const char* file :
         {"board/view/HexComponent.qml", "board/view/HexContour.qml", "board/view/HexProp.qml",
          "entities/figure/EntityFigure.qml", "hud/inspection/EntityDataWorldUI.qml", "hud/start/SpawnEffect.qml"})
        scene.PrepareView(file);
    // The introduction, a new player's first match, comes before any menu and leads to the loading screen.
    PrepareLoadingScreen(scene);
    AddOverlays(scene);
    AddBattleRules(scene);
    AddField(scene);
    AddHud(scene);
}

// Builds on AddBattle and adds what the introduction's scene, which calls AddBattle directly, does
// not: ores, collectables, time scale, autoplay, guides and the finish screen among them.
void AddSingleplayerBattle(SceneBuilder& scene) {
    AddBattle(scene);
    // The menu launches these behind hexagons.
    AddOpeningFade(scene, FadeType::Hexagons);
    scene.Add<MatchOres>();
    scene.Add<MatchOresUI>();
    scene.Add<MatchObjects>();
    scene.Add<MatchCollectables>();
    scene.Add<MatchTimeScale>();
    scene.Add<MatchAutoPlay>();
    scene.Add<MatchGuides>();
    scene.Add<MatchFinishUI>();
    scene.Add<RewardedVideoAds>();
    scene.Add<EquipItemUI>();
    scene.Add<ItemDismantlerUI>();
    scene.Add<MatchAchievements>();
}
