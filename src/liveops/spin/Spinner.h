#pragma once

#include "engine/scene/Component.h"
#include "liveops/spin/LuckySpin.h"

/// Draws a prize by its weight, and turns the wheel until it stops there.
class Spinner : public Component {
public:
    /// Each frame of a spin, in degrees.
    Event<float> OnTurned;
    Event<const WeightedSpin&> OnSpinFinished;

    explicit Spinner(float secondsPerTurn) : m_SecondsPerTurn(secondsPerTurn) {}

    bool IsSpinning() const { return m_IsSpinning; }
    /// The prize, at once. Nothing while the wheel turns, or when no prize has any weight.
    std::optional<WeightedSpin> Spin(const std::vector<WeightedSpin>& spins);

private:
    Routine Turn(float targetAngle, float seconds, WeightedSpin prize);

    float m_SecondsPerTurn;
    float m_Angle = 0;
    bool m_IsSpinning = false;
};
