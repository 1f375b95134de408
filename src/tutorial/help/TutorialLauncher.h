#pragma once

#include "engine/ui/Widgets.h"
#include "foundation/popups/ModalDialog.h"
#include "modes/menu/MenuDocks.h"

/// The main menu's help button: the rules in brief, and the way back into the introduction.
class TutorialLauncher : public ModalDialog {
public:
    /// Set once the player has gone back into the introduction from here.
    static inline bool LAUNCHED_TUTORIAL = false;

    TutorialLauncher() : ModalDialog("tutorial/help/TutorialLauncher.qml") {}

private:
    void OnCreate() override;
    void Open();
    void LaunchIntroduction();

    ui::Button m_Launch{m_View, "playIntroduction"};
    ui::View m_Entry{"tutorial/help/HelpButton.qml", MenuDocks::Help, ui::Making::WithScene};
    ui::Button m_Open{m_Entry, "howToPlay"};
};
