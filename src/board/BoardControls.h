#pragma once

/// How the board handles: content/board/controls.json.
struct BoardControls {
    /// What the HUD takes of the screen, in canvas pixels.
    float MarginSide;
    float MarginTop;
    float MarginBottom;
    /// What a cinematic takes instead: a bar over the top and one over the bottom, and less at the sides.
    float CinematicBarHeight;
    float CinematicMarginSide;
    /// Kept free above the top row for its figures and their bars, in world units.
    float Headroom;
    /// Kept free above the head of the tallest fighter for its name and hit points, in world units.
    float NameRoom;
    /// Against the fitted zoom.
    float MinZoom;
    float MaxZoom;
    float ZoomSmoothTime;

    /// In seconds.
    float MaxTapTime;
    float DoubleTapTime;
    float LongTapTime;
    /// How far a finger may wander, in canvas pixels, before it is dragging.
    float TapSlop;

    float ParticleInterval;
    float ParticleChance;
    int MaxParticles;

    BoardControls();

    static const BoardControls& Get();
};
