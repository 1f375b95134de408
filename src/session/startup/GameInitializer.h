#pragma once

#include "engine/scene/Component.h"

/// The first thing to run after a start or a new login.
class GameInitializer : public Component {
public:
    /// True from the login until the first match other than the introduction has been loaded.
    static bool IsLaunch();

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);

    bool m_IsLaunch = true;
};
