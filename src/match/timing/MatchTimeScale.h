#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"

enum class GameSpeed { Normal, Fast, VeryFast };

/// The speed button, and the pace that it sets for this match and the following ones.
class MatchTimeScale : public Component {
public:
    /// Multiplies short waits: 1, 0.7 or 0.5.
    static float TimeScale();
    /// Multiplies the walking speed: 1, 1.2 or 1.4.
    static float SpeedScale();

    /// Moves on to the next speed, and from the fastest back to the slowest.
    void UpdateSpeedClick();
    void SetSpeed(GameSpeed speed);

private:
    void OnCreate() override;

    ui::View m_View{"match/timing/MatchTimeScale.qml", BattleDocks::Hud};
    ui::Button m_SpeedButton{m_View, "gameSpeed"};
};
