#pragma once

#include "engine/core/AppState.h"
#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

#include <vector>

/// Stationary is a finger that stayed still while another changed.
enum class TouchPhase { Began, Moved, Ended, Cancelled, Stationary };

/// A step of a finger or of the mouse, in canvas pixels.
struct Touch {
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta;
    /// Of `OnAnyTouch`: the fingers on the screen as it happens, this one among them.
    int FingerCount = 1;
};

/// What the player does apart from using widgets. Raised at the start of a frame.
struct Input {
    /// A touch that no widget took, so one meant for the world: of the first finger, until a second comes down, which
    /// cancels it.
    Event<const Touch&> OnWorldTouch;
    /// Every finger on the world, in the order they came down, each time one of them changes. A finger that has
    /// lifted is in the list once more, as ended.
    Event<const std::vector<Touch>&> OnWorldFingers;
    /// A turn of the wheel over the world, in notches: above 0 away from the player.
    Event<float> OnWheel;
    /// Every press and release, whatever it lands on.
    Event<const Touch&> OnAnyTouch;
    /// The back key, which is Escape on a keyboard.
    Event<> OnBack;

    static Input& Current() { return AppState<Input>(); }
};
