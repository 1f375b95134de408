#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Goes on to a named scene the moment it is created, straight, without the loading screen.
class GSChangeScene : public Component {
public:
    explicit GSChangeScene(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

private:
    void OnCreate() override { Scenes::Load(m_SceneName); }

    std::string m_SceneName;
};
