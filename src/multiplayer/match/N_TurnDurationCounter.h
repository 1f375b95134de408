#pragma once

#include "contract/rooms/RoomValue.h"
#include "match/timing/TurnDurationCounter.h"

/// The turn timer of an online duel. Both clients count on the room's clock, from the stamp of the one on turn.
class N_TurnDurationCounter : public TurnDurationCounter {
private:
    void OnCreate() override;
    void OnTurnChanged() override;
    float CountDown(int duration, float left) const override;
    void OnOwnTurnRanOut() override;
    bool IsUpdateDue() override;
    /// Not at 0, where the turn ends instead.
    bool IsAlertDue(float left) const override { return left > 0 && left <= AlertDuration; }
    /// Tells the other client when this client's turn began, by the room's clock.
    void SetTurnStartProperties(int turnId) const;
    void OnRoomPropertiesChanged(const RoomProperties& changes);

    bool m_IsMyTurn = false;
    /// The stamp that this client wrote for its own turn.
    int m_OwnTurnStart = 0;
    /// The last stamp that the room has passed on, of whichever turn; 0 before the first.
    int m_RoomTurnStart = 0;
    double m_NextUpdate = 0;
};
