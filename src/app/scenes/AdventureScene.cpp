/*
 * Assembles the scene of an adventure match: its own state first, then the shared singleplayer
 * battle, then the adventure's stars, story, tutorials and finish. Build is not called here but
 * registered under the scene's name. It reads the launched region and stage from the Adventure
 * object, so the launch has to be recorded there before the scene is built.
 */
#include "app/scenes/SceneSets.h"
#include "board/state/ModeHexMapStates.h"
#include "board/view/HexMapCreator.h"
#include "engine/scene/Scenes.h"
#include "hud/finish/StarsFinishUI.h"
#include "hud/start/MatchStartUI.h"
#include "hud/tasks/TaskManager.h"
#include "liveops/store/StoreOfferPopupUI.h"
#include "match/adventure/AdventureFinish.h"
#include "match/adventure/AdventureMatchManager.h"
#include "match/adventure/AdventureMatchState.h"
#include "match/bounties/MatchSeasonalEvent.h"
#include "match/bounties/MatchTreasureGoblin.h"
#include "modes/adventure/Adventure.h"
#include "modes/adventure/AdventureStars.h"
#include "modes/adventure/AdventureStarsUI.h"
#include "tutorial/adventure/AdventureTutorial.h"
#include "tutorial/hints/MatchSkillAssist.h"
#include "tutorial/hints/SpeechItemTutorials.h"
#include "tutorial/story/AdventureStory.h"

namespace {

void Build(SceneBuilder& scene) {
    // AddManagers puts Adventure on the root object, so it has to have run before this scene is
    // built.
    const Adventure& adventure = *Find<Adventure>();
    const EnvironmentType environment = adventure.GetLaunchedRegionData().Environment;
    scene.Add<AdventureMatchState>();
    scene.Add<AdventureHexMapState>();
    // Has to come before the search for HexMapCreator below, whose result is used straight away.
    AddSingleplayerBattle(scene);
    // The launched stage is known before its scene loads: the views of its board are made beneath the loading screen.
    if (const LevelAdventurePoint* stage = adventure.GetLaunchedStage())
        scene.Find<HexMapCreator>()->PrepareMap(stage->GetMapName(), environment);
    scene.Add<MatchTreasureGoblin>();
    scene.Add<MatchSeasonalEvent>();
    scene.Add<TaskManager>();
    scene.Add<AdventureStars>();
    scene.Add<AdventureStarsUI>();
    scene.Add<AdventureStartUI>();
    scene.Add<AdventureFinish>();
    scene.Add<StarsFinishUI>();
    scene.Add<AdventureStory>();
    scene.Add<MatchSkillAssist>();
    scene.Add<SpeechItemTutorials>();
    scene.Add<AdventureTutorial>();
    scene.Add<StoreOfferPopupUI>();
    scene.Add<AdventureMatchManager>();
}

const SceneRegistration kScene(Adventure::kSceneName, Build);

} // namespace
