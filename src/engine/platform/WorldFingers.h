#pragma once

#include "engine/platform/Input.h"

/// Follows the fingers on the world, one step of one finger at a time, and tells the game of them through `Input`.
class WorldFingers {
public:
    void Step(TouchPhase phase, Vec2 position, int id);

private:
    struct Finger {
        int Id;
        Vec2 Position;
    };

    std::vector<Finger> m_Fingers;
    /// The finger that `Input::OnWorldTouch` follows, while it is alone.
    std::optional<int> m_Single;
};
