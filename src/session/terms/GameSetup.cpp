#include "session/terms/GameSetup.h"

#include "contract/GameStatics.h"
#include "contract/TextParsing.h"
#include "hero/barber/BarberUI.h"
#include "session/gateway/BackendAPI.h"
#include "session/login/BackendAuthentication.h"
#include "session/startup/GameInitializer.h"
#include "session/terms/LegalPagesUI.h"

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
}

void GameSetup::AcceptClick() {
    m_Panel.Hide();
    Find<BackendAPI>()->SaveUserData(GameStatics::KEY_TERMS, "True");

    const auto barber = Find<BarberUI>();
    barber->OpenWithNameModule();
    barber->OnOpened.Subscribe(this, [this](bool isOpen, BackPressMono& screen) {
        if (!isOpen) {
            screen.OnOpened.Unsubscribe(this);
            OnUIClosed.Raise();
        }
    });
}
