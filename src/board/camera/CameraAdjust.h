#pragma once

#include "engine/scene/Component.h"

#include <functional>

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
    /// Of the view that a cinematic cuts to.
    float GetCinematicFactor() const { return m_Cinematic.Factor; }

    Routine CameraZoomRoutine(float smoothTime, float factorStart, float factorEnd);
    /// The opening shot of a match.
    Routine CameraZoomOutRoutine();

private:
    /// Where the camera looks, and how far it sees as a factor.
    struct Shot {
        Vec2 Position;
        float Factor = 1;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnPlayStateChanged(MatchPlayState state);
    /// Leaves room for the fighter to stand in the top row with its head and its name in sight.
    void MakeRoomFor(const IEntity& fighter);
    void Adjust();
    void Frame(const Shot& shot) const;
    Shot Current() const;
    /// Eases a progress from 0 to 1, handing each step to `apply`.
    Routine EaseRoutine(float smoothTime, std::function<void(float progress)> apply);

    Ref<HexMapCreator> m_MapCreator;
    Vec2 m_FittedScreen;
    Vec2 m_FittedPosition;
    float m_FittedZoom = 1;
    Shot m_Cinematic;
    float m_Headroom = 0;
    bool m_IsShowingCinematic = false;
};
