#pragma once

#include "engine/scene/Component.h"

#include <optional>

/// Measures the time that the player's own turn has stood still while the game was in the background.
class AppUnFocus : public Component {
public:
    /// With the seconds that no frame has counted.
    Event<double> OnUnPause;

private:
    void OnCreate() override;
    void OnFocusChanged(bool hasFocus);

    /// How far the wall clock was ahead of the frames when the focus was lost.
    std::optional<double> m_PauseStart;
};
