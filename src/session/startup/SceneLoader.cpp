#include "session/startup/SceneLoader.h"

#include "engine/audio/Audio.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "session/startup/SceneNames.h"

namespace {

struct SceneChange {
    std::string Previous;
    std::string Next;
};

} // namespace

void SceneLoader::LoadScene(std::string_view sceneName) {
    if (!Scenes::Exists(sceneName)) {
        Log::Error("[SceneLoader] There is no scene named \"{}\"", sceneName);
        return;
    }
    AppState<SceneChange>() = {Scenes::ActiveName(), std::string(sceneName)};
    Log::Info("[SceneLoader] Load Scene: {}", sceneName);
    Scenes::Load(SceneNames::Loading);
}

const std::string& SceneLoader::PreviousSceneName() {
    return AppState<SceneChange>().Previous;
}

void SceneLoader::ForgetPreviousScene() {
    AppState<SceneChange>().Previous.clear();
}

void SceneLoader::OnCreate() {
    m_ProgressSlider.SetValue(0, 1);
    m_View.Show();
    Start(Load());
}

Routine SceneLoader::Load() {
    co_await NextFrame();
    // A scene is built within one frame, so the load is done as soon as it has begun.
    m_ProgressSlider.SetValue(1, 1);
    Audio::Play(AudioChannel::Effects, "loaded");
    Log::Info("[SceneLoader] Ready to launch scene: {}", AppState<SceneChange>().Next);
    Scenes::Load(AppState<SceneChange>().Next);
}
