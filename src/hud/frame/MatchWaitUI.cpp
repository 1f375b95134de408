#include "hud/frame/MatchWaitUI.h"

#include "match/referee/MatchState.h"

void MatchWaitUI::OnCreate() {
    Find<MatchState>()->OnMatchStarted.Subscribe(this, [this] { Start(HideRoutine()); });
    m_View.Show();
}

Routine MatchWaitUI::HideRoutine() {
    co_await m_Leave.PlayToEnd();
    m_View.Hide();
}
