/*
 * Runs a countdown for every turn, but warns and ends the turn only when it is the local player's.
 * The match's events drive it: the start subscribes it to turn changes, each change resets and
 * restarts it, and the end detaches and stops it. Frames lower the time left to zero, when a
 * routine waits until the turn may change and raises OnTurnDurationEnded. Time spent in the
 * background comes off through OnUnPause.
 */
#include "match/timing/TurnDurationCounter.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "entities/contracts/IEntity.h"
#include "foundation/audio/GameAudio.h"
#include "hud/turn/TurnButtonHandler.h"
#include "match/referee/MatchState.h"
#include "match/timing/AppUnFocus.h"
#include "modes/unlocks/GameModeTracker.h"
#include "session/player/ServerConfigurations.h"

namespace {

constexpr float kUntimedSeconds = 100;

} // namespace

float TurnDurationCounter::GetSecondsRemaining() const {
    const GameMode mode = GameModeTracker::Mode();
    const bool isTimed =
        mode == GameMode::Challenge || mode == GameMode::Multiplayer_Bot || MatchState::IsMultiplayer();
    return isTimed ? m_DurationLeft : kUntimedSeconds;
}

void TurnDurationCounter::OnUnPause(double secondsAway) {
    // A wall clock set back while away gives a negative number, which would lengthen the turn. A
    // turn used up here ends with the next countdown update, not in this call.
    if (secondsAway > 0)
        m_DurationLeft = std::max(0.0f, m_DurationLeft - static_cast<float>(secondsAway));
}

void TurnDurationCounter::OnCreate() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Subscribe(this, &TurnDurationCounter::OnMatchStarted);
    match.OnMatchEnded.Subscribe(this, &TurnDurationCounter::OnMatchEnded);
    m_View.Set("alertSeconds", AlertDuration);
    m_View.Show();
}

void TurnDurationCounter::OnMatchStarted() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchStarted.Unsubscribe(this);
    match.OnTurnChanged.Subscribe(this, &TurnDurationCounter::OnTurnChanged);
    m_Alert.Stop();
    Object().Add<AppUnFocus>().OnUnPause.Subscribe(this, &TurnDurationCounter::OnUnPause);
    m_MaxTurnDuration = Find<ServerConfigurations>()->Config.TurnDuration;
}

void TurnDurationCounter::OnMatchEnded() {
    MatchState& match = *Find<MatchState>();
    match.OnMatchEnded.Unsubscribe(this);
    match.OnTurnChanged.Unsubscribe(this);
    Stop();
}

void TurnDurationCounter::OnTurnChanged() {
    // Also cancels an EndTurnRoutine still waiting from the turn before, which could otherwise
    // report an end after the turn has already changed.
    Stop();
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    m_IsMyTurn = entity && entity->IsMine();
    // On another's turn the alert counts as shown from the start, so it never plays there.
    m_ShowedAlert = !m_IsMyTurn;
    m_DurationLeft = static_cast<float>(m_MaxTurnDuration);
    m_IsRunning = true;
    m_DurationFill.SetValue(m_DurationLeft, m_MaxTurnDuration);
    m_View.Set("mine", m_IsMyTurn);
}

void TurnDurationCounter::Stop() {
    m_IsRunning = false;
    StopAllRoutines();
    m_Alert.Stop();
}

float TurnDurationCounter::CountDown(int, float left) const {
    return left - Time::Delta();
}

void TurnDurationCounter::OnUpdate() {
    if (m_IsRunning && IsUpdateDue())
        DurationUpdate();
}

void TurnDurationCounter::DurationUpdate() {
    m_DurationLeft = std::max(0.0f, CountDown(m_MaxTurnDuration, m_DurationLeft));
    m_DurationFill.SetValue(m_DurationLeft, m_MaxTurnDuration);
    // Rounded up: 0.2 seconds still reads 1, and 0 appears only when the time is up.
    m_DurationFill.SetText(std::to_string(Math::CeilToInt(m_DurationLeft)));
    if (IsAlertDue(m_DurationLeft) && !std::exchange(m_ShowedAlert, true)) {
        m_Alert.Play();
        GameAudio::PlaySound("timer-alert");
    }
    if (m_DurationLeft <= 0)
        DurationEnded();
}

void TurnDurationCounter::DurationEnded() {
    // Cleared first, so that the next frame does not come here again and start a second routine.
    m_IsRunning = false;
    if (!m_IsMyTurn)
        return;
    OnOwnTurnRanOut();
    Start(EndTurnRoutine());
}

Routine TurnDurationCounter::EndTurnRoutine() {
    const Ref<IEntity> entity = Find<MatchState>()->GetEntityOnTurn();
    // The entity is the one whose turn ran out, held across the wait. With none on turn, the wait
    // ends at once and nothing is raised.
    co_await While([entity] { return entity && !Find<TurnButtonHandler>()->CanChangeTurn(*entity); });
    if (entity)
        OnTurnDurationEnded.Raise(entity->IsPlayer() && entity->IsMine());
}
