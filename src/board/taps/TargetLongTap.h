#pragma once

#include "board/taps/TapCounter.h"
#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

/// Reports a finger held still on an entity or a tile, and its release. The input lock does not stop it.
class TargetLongTap : public Component {
public:
    /// With the scene object of an entity or of a tile.
    Event<SceneObject&> OnTargetLongTapped;
    Event<> OnUp;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTouch(const Touch& touch);
    void OnFingers(const std::vector<Touch>& fingers);
    void Tap(Vec2 position);

    Vec2 m_Position;
    double m_TapStartTime = 0;
    /// The finger came down or moved since the last frame's update: otherwise it is held still.
    bool m_HasChanged = false;
    bool m_IsDown = false;
    bool m_IsTap = false;
    bool m_IsLongTapRegistered = false;
    TapCounter m_TapCounter;
};
