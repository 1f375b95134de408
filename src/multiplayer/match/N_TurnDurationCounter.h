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
    /// Tells the other client when this client's turn began, by the room's clock.
    void SetTurnStartProperties(int turnId) const;
    void OnRoomPropertiesChanged(const RoomProperties& changes);

    /// This client's own reading until the stamp arrives, so that it never counts from an earlier turn's.
    int m_TurnStart = 0;
};
