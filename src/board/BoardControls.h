#pragma once

#include "board/camera/CameraAdjust.h"

/// How the board handles: content/board/controls.json.
struct BoardControls {
    /// What the HUD takes of the top and the bottom of the screen, in canvas pixels: the camera is placed so that
    /// the board sits between them.
    float MarginTop;
    float MarginBottom;
    /// The bars over the top and the bottom of the screen while a cinematic plays.
    float CinematicBarHeight;
    /// What an ordinary fighter in the top row takes above the board, with its name, and what any fighter keeps free
    /// above its head for its name and hit points, in world units.
    float Headroom;
    float NameRoom;
    CameraAdjust::Sizes CameraSizes;
    bool UseWiderView;
    /// How far the board is tilted away from the camera about the screen's x axis, in degrees.
    int RotationX;
    /// The limits of a pinch, as camera sizes, and how fast it zooms.
    float MinCameraSize;
    float MaxCameraSize;
    float ZoomSpeed;

    /// In seconds.
    float MaxTapTime;
    float DoubleTapTime;
    float LongTapTime;

    float ParticleInterval;
    float ParticleChance;
    int MaxParticles;

    BoardControls();

    static const BoardControls& Get();
};
