#include "tutorial/help/IntroductionUI.h"

#include "foundation/audio/GameAudio.h"
#include "session/player/PlayerData.h"
#include "session/terms/GameSetup.h"

void IntroductionUI::OnCreate() {
    Find<GameSetup>()->OnUIClosed.Subscribe(this, [this] { Start(IntroductionRoutine()); });
}

Routine IntroductionUI::IntroductionRoutine() {
    m_WelcomeText.SetText("Welcome " + Find<PlayerData>()->PlayerName());
    m_IntroductionPanel.Show();
    GameAudio::PlaySound("unlock");
    co_await m_Animation.PlayToEnd();
    m_IntroductionPanel.Hide();
}
