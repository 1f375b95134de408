/*
 * Takes the wall clock's lead over the engine's clock when focus goes and again when it returns,
 * and raises the growth as time that the turn missed.
 */
#include "match/timing/AppUnFocus.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"

void AppUnFocus::OnCreate() {
    Engine::Current().OnFocusChanged.Subscribe(this, &AppUnFocus::OnFocusChanged);
}

// A desktop goes on drawing frames in the background, and a phone does not.
void AppUnFocus::OnFocusChanged(bool hasFocus) {
    // Lost at wall 1000 with 40 on the engine's clock, the lead is 960; back at 1030 with 41, it
    // is 989, so 29 seconds are raised and the one already counted is left out.
    const double lead = std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count() - Time::RealNow();
    const MatchState& match = *Find<MatchState>();
    const Ref<IEntity> onTurn = match.GetEntityOnTurn();
    // Emptied before the checks below, so a start left from one turn cannot be measured against a
    // later one.
    const std::optional<double> start = std::exchange(m_PauseStart, std::nullopt);
    if (!match.IsMatchStarted() || !onTurn || !onTurn->IsMine())
        return;
    if (!hasFocus) {
        m_PauseStart = lead;
    } else if (start) {
        Log::Info("[Client] Focus: {}", lead - *start);
        OnUnPause.Raise(lead - *start);
    } else {
        Log::Warning("[Client] Focus regained without a pause begun");
    }
}
