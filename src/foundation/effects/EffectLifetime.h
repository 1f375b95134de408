#pragma once

#include "engine/scene/Component.h"

/// Switches its object off a set number of seconds after it was switched on.
class DisableAfterSeconds : public Component {
public:
    explicit DisableAfterSeconds(int seconds) : m_Seconds(seconds) {}

    bool IsCounting() const { return m_isPlaying; }

private:
    void OnEnable() override;
    /// Whatever switched it off, the count ends and the object stays off.
    void OnDisable() override;

    int m_Seconds;
    bool m_isPlaying = false;
    RoutineHandle m_Wait;
};

/// Destroys its object once it is switched off.
class DestroyOnDisable : public Component {
    void OnDisable() override;
};
