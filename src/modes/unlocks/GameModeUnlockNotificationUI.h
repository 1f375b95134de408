#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// Tells the player, once for each, that a mode has opened, and offers to take them there.
class GameModeUnlockNotificationUI : public Component {
public:
    /// The player wants to go: the mode's screen opens at once, or starts a free run.
    Event<GameMode> OnConfirmed;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Announce(GameMode mode);

    ui::View m_NotificationPanel{"modes/unlocks/GameModeUnlockNotificationUI.qml", ui::Layer::Popup};
    ui::Button m_ConfirmButton{m_NotificationPanel, "tryMode"};
    ui::Button m_CancelButton{m_NotificationPanel, "later"};
    GameMode m_Mode = GameMode::Challenge;
};
