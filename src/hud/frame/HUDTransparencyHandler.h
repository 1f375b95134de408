#pragma once

/// How see-through the backgrounds of the HUD are: the board shows through them in the calmer modes.
class HUDTransparencyHandler {
public:
    /// The alpha of the running mode.
    static float GetHUDAlpha();
};
