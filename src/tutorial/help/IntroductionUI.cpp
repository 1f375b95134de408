#include "tutorial/help/IntroductionUI.h"

#include "engine/platform/Prefs.h"
#include "foundation/audio/GameAudio.h"
#include "hero/firstpick/FirstBuildPickUI.h"
#include "session/player/PlayerData.h"
#include "session/terms/GameSetup.h"

namespace {

/// Set from the naming until the greeting has played, so that a player who quits in between, the class pick still
/// open, is offered the pick at the next visit: the naming is behind them, and nothing else would open it again.
constexpr const char* kIntroducingKey = "introducing";

} // namespace

void IntroductionUI::OnCreate() {
    Find<GameSetup>()->OnUIClosed.Subscribe(this, [this] { Start(IntroductionRoutine()); });
}

void IntroductionUI::OnStart() {
    if (Prefs::Has(kIntroducingKey))
        Start(IntroductionRoutine());
}

// A new player has just chosen a name: this is their first visit to the menu, so the class pick comes first.
Routine IntroductionUI::IntroductionRoutine() {
    Prefs::SetInt(kIntroducingKey, 1);
    if (const auto pick = Find<FirstBuildPickUI>(); pick->TryOpenFirstPickPanel())
        co_await Until([pick] { return !pick->IsOpen(); });
    m_WelcomeText.SetText("Welcome " + Find<PlayerData>()->PlayerName());
    m_IntroductionPanel.Show();
    GameAudio::PlaySound("unlock");
    co_await m_Animation.PlayToEnd();
    m_IntroductionPanel.Hide();
    Prefs::Delete(kIntroducingKey);
}
