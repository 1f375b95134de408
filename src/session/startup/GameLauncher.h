#pragma once

#include "engine/scene/Component.h"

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
    void ReportProgress(float progress);

    float m_Progress = 0;
    bool m_IsReady = false;
};
