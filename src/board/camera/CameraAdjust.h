#pragma once

#include "engine/scene/Component.h"

class HexMapCreator;
class IEntity;
enum class MatchPlayState;

/// Sizes the match camera by the screen's aspect ratio, remembers that size as the one every later zoom is measured
/// against, and zooms for cinematic moments and start screens. Sizes are half the height of the view in world units.
class CameraAdjust : public Component {
public:
    static constexpr float DefaultAspectRatio = 2;
    static constexpr float HighAspectRatio = 2.04f;
    static constexpr float HighestAspectRatio = 2.11f;
    static constexpr float HighestHighestAspectRatio = 2.2f;
    static constexpr float LowAspectRatio = 1.4f;
    static constexpr float BigMapFactor = 1.07f;

    /// The sizes to choose from by aspect ratio, and how long a zoom takes to settle.
    struct Sizes {
        float Default = 6.8f;
        float Other = 6.6f;
        float High = 7.1f;
        float Highest = 7.5f;
        float HighestHighest = 8;
        float Low = 6.6f;
        float SmoothTime = 0.3f;
    };

    /// The size that the table gives for a screen of aspect ratio `aspect`, before the width is kept.
    static float ChooseSize(const Sizes& sizes, float aspect);

    /// The camera's size right after fitting.
    float InitializedOrtoSize() const { return m_InitializedOrtoSize; }
    /// The same as a zoom of the engine's camera, and where the camera was put when it was fitted.
    float GetFittedZoom() const;
    Vec2 GetFittedPosition() const { return m_CameraPos; }

    Routine CameraZoomInRoutine(float smooth, float factorStart, float factorEnd);
    Routine CameraZoomOutRoutine(float smooth, float factorStart, float factorEnd);
    /// The opening shot of a match.
    Routine CameraZoomOutRoutine();
    Routine CameraZoomToDefault(float currentFactor);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPlayStateChanged(MatchPlayState state);
    void PlaceOverBoard();
    void Adjust();
    /// Makes the fitted size larger where `fighter`, standing in the top row, would have its head off the screen.
    void MakeRoomFor(const IEntity& fighter);
    float GetRoomyOrtoSize(float size) const;
    /// Damps the size toward a little past `target` while it is on the side that `isFarSide` tells, then sets it.
    Routine DampSizeRoutine(float smooth, float target, float overshoot, std::function<bool(float size)> isFarSide);

    Ref<HexMapCreator> m_MapCreator;
    Sizes m_Sizes;
    /// The scene's match camera is seen through a wider view than the table's, for the room its HUD takes.
    bool m_UseWiderView = true;
    bool m_MaintainWidth = true;
    /// How much of the change of size moves the camera; 0 keeps it where the scene put it.
    int m_AdaptPosition = 0;
    float m_Velocity = 0;
    bool m_IsShowingCinematic = false;
    Vec2 m_CameraPos;
    float m_DefaultWidth = 0;
    float m_DefaultHeight = 0;
    float m_InitializedOrtoSize = 0;
    /// Above the board's top, for the tallest fighter that stands in the top row, in world units.
    float m_Headroom = 0;
    Vec2 m_FittedScreen;
};
