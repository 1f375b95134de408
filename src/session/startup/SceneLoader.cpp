#include "session/startup/SceneLoader.h"

#include "engine/audio/Audio.h"
#include "engine/core/AppState.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/View.h"
#include "session/startup/SceneNames.h"

namespace {

struct SceneChange {
    std::string Previous;
    int Next = 0;
};

} // namespace

void SceneLoader::LoadScene(std::string_view sceneName) {
    auto& change = AppState<SceneChange>();
    change = {Scenes::ActiveName(), GetSceneIndexFromName(sceneName)};
    Log::Info("[SceneLoader] Load Scene: {}", change.Next);
    // With no place to load, the loading screen would hold the player for good; the scene they are in stays.
    if (change.Next < 0) {
        Log::Error("[SceneLoader] There is no scene named \"{}\" in the build", sceneName);
        return;
    }
    Scenes::Load(SceneNames::Loading);
}

int SceneLoader::GetSceneIndexFromName(std::string_view name) {
    for (int index = 0; index < Scenes::BuildCount(); ++index)
        if (GetSceneNameFromIndex(index) == name)
            return index;
    return -1;
}

std::string SceneLoader::GetSceneNameFromIndex(int buildIndex) {
    return std::string(Scenes::BuildNameAt(buildIndex));
}

int SceneLoader::NextSceneToLoad() {
    return AppState<SceneChange>().Next;
}

const std::string& SceneLoader::PreviousSceneName() {
    return AppState<SceneChange>().Previous;
}

void SceneLoader::ForgetPreviousScene() {
    AppState<SceneChange>().Previous.clear();
}

void SceneLoader::RefreshSceneName() {
    AppState<SceneChange>().Previous = Scenes::ActiveName();
}

void SceneLoader::OnCreate() {
    m_ProgressSlider.SetValue(0, 1);
    m_View.Show();
    Start(Load());
}

Routine SceneLoader::Load() {
    co_await NextFrame();
    m_Progress = 0;
    Scenes::SetLoadingPriority(LoadingPriority::Normal);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(GetSceneNameFromIndex(AppState<SceneChange>().Next));
    if (!load)
        co_return;
    // The next scene is built a slice a frame beneath this screen, and replaces it once it is whole.
    for (int frame = 0; !load->IsDone() && load->Progress() < SceneLoad::kHeldProgress; ++frame) {
        m_Progress = load->BuiltShare();
        m_ProgressSlider.SetValue(m_Progress, 1);
        // What the scene that was left holds in the script engine is freed here, beside a slice of the next one, and
        // not in one of the next scene's first frames, which are full of views being made.
        if (frame == 1)
            ui::CollectGarbage();
        co_await NextFrame();
    }
    Audio::Play(AudioChannel::Effects, "loaded");
    m_ProgressSlider.SetValue(1, 1);
    const int next = AppState<SceneChange>().Next;
    Log::Info("[SceneLoader] Ready to launch scene: {}", next);
    load->AllowActivation();
}
