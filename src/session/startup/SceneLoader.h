#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The loading scene, through which every change between the menu and a match goes.
class SceneLoader : public Component {
public:
    /// Goes to the scene by its place in the build list. A name not in the list is an error, and the scene stays.
    static void LoadScene(std::string_view sceneName);
    /// The first place in the build list that holds the name; -1 when none does.
    static int GetSceneIndexFromName(std::string_view name);
    static std::string GetSceneNameFromIndex(int buildIndex);
    /// The build index that the loading scene loads next; -1 when the last name asked for is not in the build.
    static int NextSceneToLoad();
    /// The scene that was active when the last change was asked for; empty before the first.
    static const std::string& PreviousSceneName();
    static void ForgetPreviousScene();
    /// Records the active scene as the previous one, for a scene that was loaded without the loading scene.
    static void RefreshSceneName();

private:
    void OnCreate() override;
    Routine Load();

    ui::View m_View{"session/startup/SceneLoader.qml", ui::Layer::Screen};
    ui::Bar m_ProgressSlider{m_View, "loadingProgress"};
    float m_Progress = 0;
};
