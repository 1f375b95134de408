#include "items/upgrades/UpgradePopupUI.h"

#include "foundation/audio/GameAudio.h"

void UpgradePopupUI::Launch(std::string_view picture, std::string_view title) {
    m_View.Set({{"picture", picture}, {"title", title}});
    StopAllRoutines();
    Start(Play());
}

Routine UpgradePopupUI::Play() {
    m_View.Show();
    GameAudio::PlaySound("level-up");
    co_await m_Animation.PlayToEnd();
    m_View.Hide();
}
