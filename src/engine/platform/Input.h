#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A step of a finger or of the mouse, in canvas pixels.
struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta;
};

/// What the player does apart from using widgets. Raised at the start of a frame.
struct Input {
    /// A touch that no widget took, so one meant for the world.
    Event<const Touch&> OnWorldTouch;
    /// A pinch or a turn of the wheel over the world, as a factor: above 1 zooms in.
    Event<float> OnPinch;
    /// Every press and release, whatever it lands on.
    Event<const Touch&> OnAnyTouch;
    /// The back key, which is Escape on a keyboard.
    Event<> OnBack;

    static Input& Current() { return AppState<Input>(); }
};
