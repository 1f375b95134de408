#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

/// The death camera: when a fighter falls, time slows and the view leans in on its tile. The turn waits for it.
class MatchImpactEffects : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEntityDied(int entityId);
    /// Where the camera is, against the fitted view, and how fast it is going; it carries on from the lean to home.
    struct CameraGlide {
        Vec2 Offset;
        float SizeFactor = 1;
        Vec2 MoveVelocity;
        float ZoomVelocity = 0;
    };

    Routine DeathCameraRoutine(Vec2 tile);
    Routine HideGlowRoutine();
    /// `offset` and `sizeFactor` are measured against the fitted view.
    Routine MoveCamera(CameraGlide& glide, Vec2 offset, float sizeFactor);

    RoutineHandle m_DeathCamera;
    ui::View m_FrameGlow{"hud/effects/FrameGlow.qml", ui::Layer::Hud};
    ui::Clip m_FrameGlowShow{m_FrameGlow, "frame_glow_show"};
    ui::Clip m_FrameGlowHide{m_FrameGlow, "frame_glow_hide"};
};
