#include "session/terms/GameSetup.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "engine/platform/Prefs.h"
#include "hero/barber/BarberUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/GameInitializer.h"
#include "session/terms/LegalPagesUI.h"

namespace {

/// Set while the name is being chosen, so that a player who quits there is asked again: the terms are accepted by then,
/// so nothing else would ever open the naming again, nor the introduction that follows it.
constexpr const char* kNamingKey = "naming";

} // namespace

bool GameSetup::IsTermsAccepted() const {
    return TextParsing::IsTrue(Find<BackendAuthentication>()->Info().FindUserData(GameStatics::KEY_TERMS).value_or(""));
}

void GameSetup::OnCreate() {
    m_Accept.OnClicked.Subscribe(this, &GameSetup::AcceptClick);
    m_Terms.OnClicked.Subscribe(this, [] { Find<LegalPagesUI>()->OpenTermsClick(); });
    m_Privacy.OnClicked.Subscribe(this, [] { Find<LegalPagesUI>()->OpenPrivacyPolicyClick(); });
}

void GameSetup::OnStart() {
    if (GameInitializer::IsLaunch() && !IsTermsAccepted())
        m_Panel.Show();
    else if (Prefs::Has(kNamingKey))
        OpenNaming();
}

void GameSetup::AcceptClick() {
    m_Panel.Hide();
    Find<BackendAPI>()->SaveUserData(GameStatics::KEY_TERMS, "True");
    OpenNaming();
}

void GameSetup::OpenNaming() {
    Prefs::SetInt(kNamingKey, 1);
    const auto barber = Find<BarberUI>();
    barber->OpenWithNameModule();
    barber->OnOpened.Subscribe(this, [this, barber](bool isOpen) {
        if (!isOpen) {
            barber->OnOpened.Unsubscribe(this);
            Prefs::Delete(kNamingKey);
            OnUIClosed.Raise();
        }
    });
}
