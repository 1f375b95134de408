#pragma once

#include "engine/scene/Component.h"

class HexMapCreator;
class IEntity;
enum class MatchPlayState;

/// Fits the board into the middle of the screen that the HUD leaves free, again whenever the window changes shape,
/// and zooms for cinematic moments. A factor is a size of view against the fitted one: below 1 is closer.
class CameraAdjust : public Component {
public:
    /// What every other camera move is measured against, and returns to.
    float GetFittedZoom() const { return m_FittedZoom; }
    Vec2 GetFittedPosition() const { return m_FittedPosition; }

    Routine CameraZoomRoutine(float smoothTime, float factorStart, float factorEnd);
    /// The opening shot of a match.
    Routine CameraZoomOutRoutine();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayStateChanged(MatchPlayState state);
    /// Leaves room for the fighter to stand in the top row with its head in sight.
    void MakeRoomFor(const IEntity& fighter);
    void Adjust();

    Ref<HexMapCreator> m_MapCreator;
    Vec2 m_FittedScreen;
    Vec2 m_FittedPosition;
    float m_FittedZoom = 1;
    float m_Headroom = 0;
    bool m_IsShowingCinematic = false;
};
