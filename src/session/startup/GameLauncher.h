#pragma once

#include "engine/scene/Component.h"

#include <memory>

class SceneLoad;

/// Leaves the first scene after the login: for the introduction with a new account, else for the main menu.
class GameLauncher : public Component {
public:
    Event<> OnStarted;
    /// From 0 to 1, as the next scene is built.
    Event<float> OnProgressUpdated;

    /// True once the next scene may be shown.
    bool IsReady() const { return m_IsReady; }

private:
    void OnCreate() override;
    Routine HandOver();
    /// Once the maps are ready, at the moment that they are.
    void WaitOnceReady();
    Routine ReleaseAfterDelay();
    void ReportProgress(float progress);

    std::shared_ptr<SceneLoad> m_Load;
    float m_Progress = 0;
    bool m_IsWaiting = false;
    bool m_IsReady = false;
};
