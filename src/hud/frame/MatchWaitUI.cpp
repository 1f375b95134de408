#include "hud/frame/MatchWaitUI.h"

#include "foundation/input/InputState.h"
#include "match/referee/MatchState.h"

void MatchWaitUI::OnCreate() {
    Find<MatchState>()->OnMatchStarted.Subscribe(this, [this] {
        StopAllRoutines();
        Start(HideRoutine());
    });
    InputState::LockInput(this, true);
    m_View.Show();
}

Routine MatchWaitUI::HideRoutine() {
    // The cover's fade lasts the half second that the cover stays.
    co_await m_Leave.PlayToEnd();
    m_View.Hide();
    InputState::LockInput(this, false);
}
