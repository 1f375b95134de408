/*
 * Builds and registers the authentication scene and the loading scene, and lets other scenes
 * prepare the loading screen's views ahead of time.
 */
#include "app/scenes/SceneSets.h"
#include "board/camera/CameraSetup.h"
#include "session/login/ConnectingStateUI.h"
#include "session/startup/GameLauncher.h"
#include "session/startup/LoadingBackdrop.h"
#include "session/startup/SceneLoader.h"
#include "session/startup/SceneNames.h"
#include "tutorial/help/TipsUI.h"

namespace {

void BuildAuthentication(SceneBuilder& scene) {
    // The managers get a root object of their own because they must outlive this scene, unlike the
    // launcher and the screens below.
    AddManagers(scene.AddObject("Managers"));
    scene.Add<GameLauncher>();
    scene.Add<ConnectingStateUI>();
    AddOverlays(scene);
}

void BuildSceneLoader(SceneBuilder& scene) {
    scene.Add<CameraSetup>();
    scene.Add<LoadingBackdrop>();
    scene.Add<SceneLoader>();
    scene.Add<TipsUI>();
    AddOverlays(scene);
}

} // namespace

// The files belong to three components of `BuildSceneLoader`, so a view added there needs its file
// here too.
void PrepareLoadingScreen(SceneBuilder& scene) {
    for (const char* file :
         {"session/startup/SceneLoader.qml", "session/startup/LoadingBackdrop.qml", "tutorial/help/TipsUI.qml"})
        scene.PrepareView(file);
}

namespace {

const SceneRegistration kAuthentication(SceneNames::Authentication, BuildAuthentication);
const SceneRegistration kSceneLoader(SceneNames::Loading, BuildSceneLoader);

} // namespace
