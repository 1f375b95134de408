#pragma once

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
    void OnTouch(const Touch& touch);
    Routine HoldRoutine();

    Vec2 m_PressPosition;
    RoutineHandle m_Hold;
    bool m_IsLongTapRegistered = false;
};
