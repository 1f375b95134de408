#pragma once

#include "contract/GameMode.h"
#include "foundation/popups/ModalDialog.h"

/// Tells the player, once for each, that a mode has opened, and offers to take them there.
class GameModeUnlockNotificationUI : public ModalDialog {
public:
    GameModeUnlockNotificationUI() : ModalDialog("modes/unlocks/GameModeUnlockNotificationUI.qml") {}

    /// The player wants to go: the mode's screen opens at once, or starts a free run.
    Event<GameMode> OnConfirmed;

private:
    void OnCreate() override;
    void OnStart() override;
    bool TryAnnounce(GameMode mode);
    Routine Announce(GameMode mode);

    ui::Button m_ConfirmButton{m_View, "tryMode"};
    ui::Button m_CancelButton{m_View, "later"};
    GameMode m_Mode = GameMode::Challenge;
};
