/*
 * Shows the effects view on creation, then fades it out and hides it when the match is about to
 * start.
 */
#include "hud/effects/PreMatchEffects.h"

#include "match/referee/MatchState.h"

void PreMatchEffects::OnCreate() {
    m_View.Show();
    Find<MatchState>()->OnBeforeMatchStarted.Subscribe(this, [this] { Start(FadeOut()); });
}

Routine PreMatchEffects::FadeOut() {
    co_await m_Fade.PlayToEnd();
    m_View.Hide();
}
