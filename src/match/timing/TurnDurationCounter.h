#pragma once

#include "engine/ui/Widgets.h"
#include "hud/frame/BattleDocks.h"
#include "match/timing/TurnDuration.h"

/// Limits the local player's turns to the configured length, with a bar and a warning.
class TurnDurationCounter : public TurnDuration {
public:
    /// The seconds left at which the warning shows.
    static constexpr int AlertDuration = 15;

    float GetSecondsRemaining() const override;
    /// Time spent in the background counts against the turn.
    void OnUnPause(double secondsAway);

protected:
    void OnCreate() override;
    virtual void OnTurnChanged();
    /// Once a frame: the seconds that are left of a turn of `duration`.
    virtual float CountDown(int duration, float left) const;
    /// The player's own turn has run out, and is about to be ended.
    virtual void OnOwnTurnRanOut() {}
    /// Whether this frame updates the countdown; every frame does for the local timer.
    virtual bool IsUpdateDue() { return true; }
    /// Whether the warning shows at this many seconds left.
    virtual bool IsAlertDue(float left) const { return left <= AlertDuration; }

private:
    void OnMatchStarted();
    void OnMatchEnded();
    void OnUpdate() override;
    /// The countdown, its bar and its warning.
    void DurationUpdate();
    /// The owner of a turn that has run out ends it, as soon as the turn may change.
    void DurationEnded();
    void Stop();
    Routine EndTurnRoutine();

    int m_MaxTurnDuration = 0;
    float m_DurationLeft = 0;
    bool m_IsRunning = false;
    bool m_IsMyTurn = false;
    bool m_ShowedAlert = false;
    ui::View m_View{"match/timing/TurnDurationCounter.qml", BattleDocks::Hud};
    ui::Bar m_DurationFill{m_View, "turnTime"};
    ui::Clip m_Alert{m_View, "alert"};
};
