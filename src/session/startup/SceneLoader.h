#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// The loading scene, through which every change between the menu and a match goes.
class SceneLoader : public Component {
public:
    /// An unknown name is an error, and the scene stays.
    static void LoadScene(std::string_view sceneName);
    /// The scene that was active when the last change was asked for; empty before the first.
    static const std::string& PreviousSceneName();
    static void ForgetPreviousScene();

private:
    void OnCreate() override;
    Routine Load();

    ui::View m_View{"session/startup/SceneLoader.qml", ui::Layer::Screen};
    ui::Bar m_ProgressSlider{m_View, "loadingProgress"};
    float m_Progress = 0;
};
