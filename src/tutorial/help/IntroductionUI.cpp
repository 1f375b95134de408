#include "tutorial/help/IntroductionUI.h"

#include "foundation/audio/GameAudio.h"
#include "hero/firstpick/FirstBuildPickUI.h"
#include "session/player/PlayerData.h"
#include "session/terms/GameSetup.h"

void IntroductionUI::OnCreate() {
    Find<GameSetup>()->OnUIClosed.Subscribe(this, [this] { Start(IntroductionRoutine()); });
}

// A new player has just chosen a name: this is their first visit to the menu, so the class pick comes first.
Routine IntroductionUI::IntroductionRoutine() {
    if (const auto pick = Find<FirstBuildPickUI>(); pick->TryOpenFirstPickPanel())
        co_await Until([pick] { return !pick->IsOpen(); });
    m_WelcomeText.SetText("Welcome " + Find<PlayerData>()->PlayerName());
    m_IntroductionPanel.Show();
    GameAudio::PlaySound("unlock");
    co_await m_Animation.PlayToEnd();
    m_IntroductionPanel.Hide();
}
