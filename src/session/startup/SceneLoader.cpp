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
    m_Progress = 0;
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(AppState<SceneChange>().Next);
    if (!load)
        co_return;
    // The next scene is built a slice a frame beneath this screen, and replaces it once it is whole.
    while (!load->IsDone()) {
        m_Progress = load->BuiltShare();
        m_ProgressSlider.SetValue(m_Progress, 1);
        co_await NextFrame();
    }
    Audio::Play(AudioChannel::Effects, "loaded");
    m_ProgressSlider.SetValue(1, 1);
    Log::Info("[SceneLoader] Ready to launch scene: {}", AppState<SceneChange>().Next);
    load->AllowActivation();
}
