/*
 * Joins a mode's card, the launch dialog and the ticket gate. A tap on the card opens the dialog
 * unless `CanOpen` refuses, and the dialog's button comes back to `LaunchClick`, which pays and
 * starts the fade that leads to `LoadRun`. A confirmed unlock notice goes straight to that fade.
 */
#include "modes/launch/RunLauncher.h"

#include "liveops/daily/DailyContentStates.h"
#include "modes/launch/ModeFades.h"
#include "modes/launch/ModeLoot.h"
#include "modes/launch/ModularLaunchPanel.h"
#include "modes/launch/TicketGate.h"
#include "modes/unlocks/GameModeUnlockNotificationUI.h"

void RunLauncher::OnCreate() {
    m_Card.OnClicked.Subscribe(this, &RunLauncher::OpenClick);
    Find<DailyContentStates>()->OnStateChanged.Subscribe(this, &RunLauncher::RefreshCard);
    // The notice is shared by the modes, so each launcher picks out its own. Entering for 0
    // tickets takes nothing, and `OnPaid` isn't called on this path.
    Find<GameModeUnlockNotificationUI>()->OnConfirmed.Subscribe(this, [this](GameMode mode) {
        if (mode == m_Mode)
            TicketGate::Enter(0, ModeFades::Of(m_Mode).Launch, {this, &RunLauncher::LoadRun});
    });
    // The event above reports only later changes, so the card is filled once here.
    RefreshCard();
}

void RunLauncher::RefreshCard() {
    m_Card.Refresh(GetProgress(), Find<DailyContentStates>()->IsBonus(m_Mode));
}

void RunLauncher::OpenClick() {
    if (!CanOpen())
        return;
    Find<ModularLaunchPanel>()->Show({.Title = m_Offer.Title,
                                      .Description = m_Offer.Description,
                                      .PriceIcon = {},
                                      .Price = m_Offer.Tickets,
                                      .LootBonus = ModeLoot::GetDailyBonus(m_Mode),
                                      .GameMode = m_Mode},
                                     {this, &RunLauncher::LaunchClick});
}

void RunLauncher::LaunchClick() {
    // When the gate refuses, the dialog stays open and `OnPaid` isn't called.
    if (!TicketGate::Enter(m_Offer.Tickets, ModeFades::Of(m_Mode).Launch, {this, &RunLauncher::LoadRun}))
        return;
    Find<ModularLaunchPanel>()->Hide();
    OnPaid();
}
