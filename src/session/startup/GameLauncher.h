#pragma once

#include "engine/scene/Component.h"

/// Leaves the first scene after the login: for the introduction with a new account, else for the main menu.
class GameLauncher : public Component {
public:
    /// True once the next scene has been asked for.
    bool IsReady() const { return m_IsReady; }

private:
    void OnCreate() override;
    Routine HandOver();

    bool m_IsReady = false;
};
