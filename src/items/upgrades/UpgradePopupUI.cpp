/*
 * Plays the upgrade splash, first stopping one that still runs.
 */
#include "items/upgrades/UpgradePopupUI.h"

void UpgradePopupUI::Launch(std::string_view picture, std::string_view title) {
    StopAllRoutines();
    Start(m_Splash.Play({{"picture", picture}, {"title", title}}, true));
}
