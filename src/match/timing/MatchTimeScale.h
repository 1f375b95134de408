#pragma once

#include "engine/scene/Component.h"

enum class GameSpeed { Normal, Fast, VeryFast };

/// The pace of matches, which the player's choice carries from one to the next.
class MatchTimeScale : public Component {
public:
    Event<> OnChanged;

    /// Multiplies short waits: 1, 0.7 or 0.5.
    static float TimeScale();
    /// Multiplies the walking speed: 1, 1.2 or 1.4.
    static float SpeedScale();

    /// Moves on to the next speed, and from the fastest back to the slowest.
    void UpdateSpeedClick();
    void SetSpeed(GameSpeed speed);

private:
    void OnCreate() override;
};
