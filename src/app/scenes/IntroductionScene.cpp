/*
 * Assembles the introductory match: tutorial state, map state and highlights first, then the
 * shared battle without its singleplayer extras, then the story and the tutorial's scenarios.
 */
#include "app/scenes/SceneSets.h"
#include "board/highlights/TutorialHexHighlights.h"
#include "board/state/ModeHexMapStates.h"
#include "engine/scene/Scenes.h"
#include "session/startup/SceneNames.h"
#include "tutorial/introduction/TutorialManager.h"
#include "tutorial/introduction/TutorialScenarioUI.h"
#include "tutorial/introduction/TutorialState.h"
#include "tutorial/story/Story.h"

namespace {

void Build(SceneBuilder& scene) {
    scene.Add<TutorialState>();
    scene.Add<TutorialHexMapState>();
    scene.Add<TutorialHexHighlights>();
    AddBattle(scene);
    // The menu's help launches it again behind a plain fade.
    AddOpeningFade(scene, FadeType::Basic);
    // The scenario is a constructor argument taken from StoryScenarios, as the manager's are from
    // TutorialScript below, so both are needed while the scene is built.
    scene.Add<Story>(StoryScenarios::Get().Introduction);
    scene.Add<TutorialScenarioUI>();
    scene.Add<TutorialAudio>();
    scene.Add<TutorialManager>(TutorialScript::Get().Scenarios);
}

const SceneRegistration kScene(SceneNames::Introduction, Build);

} // namespace
