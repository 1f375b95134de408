/*
 * Say writes the text first, then Reveal shows the panel and plays its refresh clip.
 */
#include "tutorial/pointer/TaskInfoPanel.h"

#include "hud/frame/BattleDocks.h"

TaskInfoPanel::TaskInfoPanel() : View("tutorial/pointer/TaskInfoPanel.qml", BattleDocks::Hud) {}

void TaskInfoPanel::Say(std::string_view text) {
    Set("text", text);
    Reveal();
}

void TaskInfoPanel::Reveal() {
    Show();
    m_Refresh.Play();
}
