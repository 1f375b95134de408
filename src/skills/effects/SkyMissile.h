#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/world/WorldView.h"

#include <string>

/// A missile that hangs in the sky above its target for its turn in a volley, then falls on wherever the target has
/// gone. It is only a picture: the hit it shows has landed already.
class SkyMissile : public Component {
public:
    /// Within so many world units of its target it has arrived.
    static constexpr float GoalDistance = 0.3f;

    SkyMissile(SceneObject& target, int repeat, float burstHeight, std::string ramp);

    /// Puts a missile in the sky above `target`; the n-th of a volley waits n half seconds before it falls. It bursts
    /// `burstHeight` above the target.
    static void Launch(SceneObject& target, int repeat, float burstHeight, const std::string& ramp);

    bool IsFalling() const { return m_IsTargetSet; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    Routine WaitItsTurn();
    void Arrive();

    Vec2 m_CurrentVelocity;
    bool m_IsTargetSet = false;
    Ref<SceneObject> m_Target;
    Ref<SceneObject> m_AimedAt;
    int m_Repeat;
    float m_BurstHeight;
    std::string m_Ramp;
    WorldView m_View{"skills/effects/SkyMissile.qml"};
};
