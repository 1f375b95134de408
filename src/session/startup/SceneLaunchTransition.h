#pragma once

#include "engine/scene/Component.h"
#include "foundation/transitions/UITransition.h"

/// Uncovers its scene as it starts, with the cover that the scene before it left on the screen.
class SceneLaunchTransition : public Component {
public:
    SceneLaunchTransition(int id, FadeType fadeType) : m_ID(id), m_FadeType(fadeType) {}

private:
    void OnStart() override { Find<UITransition>()->LaunchFade(false, m_ID, m_FadeType); }

    int m_ID;
    FadeType m_FadeType;
};
