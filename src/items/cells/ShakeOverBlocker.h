#pragma once

#include "engine/ui/Widgets.h"

#include <string_view>

/// A panel's shake, played over the blocker that holds its taps back until the effect is over.
class ShakeOverBlocker {
public:
    explicit ShakeOverBlocker(ui::View& view) : m_Blocker{view, "blocker"}, m_Shake{view, "panel_shake"} {}

    /// Blocks the panel's taps, shakes it and plays `sound`.
    void Begin(std::string_view sound);
    /// Lets the taps through again.
    void End() { m_Blocker.SetVisible(false); }

private:
    ui::Widget m_Blocker;
    ui::Clip m_Shake;
};
