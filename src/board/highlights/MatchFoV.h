#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/world/WorldView.h"

/// The shade over the board while the player aims a skill: the tiles that the skill reaches stand before it and the
/// rest behind. It comes with a clip, goes with another, and the tiles are put back as it goes.
class MatchFoV : public Component {
public:
    static constexpr const char* EnableAnimation = "fov_enable";
    static constexpr const char* DisableAnimation = "fov_disable";
    /// In seconds, from the start of going to being switched off.
    static constexpr float kDisableDelay = 0.3f;

    void ActivateFoVShade(bool activate);
    /// Fades the shade and puts every tile back, when the shade is on or fading.
    void ResetFoV();
    bool IsShadeActive() const { return m_IsActive; }
    /// Of the shade's own size, across and down.
    void SetShadeScale(Vec2 scale);

private:
    void OnCreate() override;
    Routine InvokeDisable();

    WorldView m_FoVShade{"board/highlights/FoVShade.qml"};
    ui::Clip m_Enable{m_FoVShade, EnableAnimation};
    ui::Clip m_Disable{m_FoVShade, DisableAnimation};
    bool m_IsActive = false;
    RoutineHandle m_PendingDisable;
};

/// Sizes the board's shade by the adventure region being played: the last land's and the bonus regions' boards are
/// seen through a taller one.
class FoVShadeScaler : public Component {
public:
    static constexpr float ScaleNormal = 1.64f;
    static constexpr float ScaleZozaro = 4;
    static constexpr float ScaleAcross = 1.55f;

private:
    void OnCreate() override { Scale(); }
    void Scale();
};
