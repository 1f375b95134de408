#pragma once

#include "engine/scene/Component.h"

/// The switch that hands the player's fighters to the AI. It is remembered from match to match.
class MatchAutoPlay : public Component {
public:
    Event<bool> OnAutoPlayStateChanged;

    bool IsRunning() const { return m_IsRunning; }
    /// Toggles auto-play.
    void RefreshAutoPlayClick();

private:
    bool m_IsRunning = false;
};
