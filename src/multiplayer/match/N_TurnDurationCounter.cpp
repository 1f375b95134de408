#include "multiplayer/match/N_TurnDurationCounter.h"

#include "contract/rooms/RoomKeys.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "multiplayer/realtime/RealtimeClient.h"

void N_TurnDurationCounter::OnCreate() {
    TurnDurationCounter::OnCreate();
    RealtimeClient::Current().OnRoomPropertiesChanged.Subscribe(this, &N_TurnDurationCounter::OnRoomPropertiesChanged);
}

void N_TurnDurationCounter::OnTurnChanged() {
    m_TurnStart = RealtimeClient::Current().ServerTimestamp();
    TurnDurationCounter::OnTurnChanged();

    const Ref<IEntity> onTurn = Find<MatchState>()->GetEntityOnTurn();
    if (onTurn && onTurn->IsMine())
        SetTurnStartProperties(onTurn->GetId());
}

void N_TurnDurationCounter::SetTurnStartProperties(int turnId) const {
    RealtimeClient::Current().SetRoomProperties({{RoomKeys::TurnStart, m_TurnStart}, {RoomKeys::TurnId, turnId}});
}

void N_TurnDurationCounter::OnRoomPropertiesChanged(const RoomProperties& changes) {
    if (FindIntProperty(changes, RoomKeys::TurnId) == Find<MatchState>()->TurnId())
        m_TurnStart = FindIntProperty(changes, RoomKeys::TurnStart).value_or(m_TurnStart);
}

float N_TurnDurationCounter::CountDown(int duration, float) const {
    const std::chrono::duration<float> elapsed = net::Elapsed(m_TurnStart, RealtimeClient::Current().ServerTimestamp());
    return static_cast<float>(duration) - std::max(elapsed.count(), 0.0f);
}

void N_TurnDurationCounter::OnOwnTurnRanOut() {
    Log::Info("[N_TurnDurationCounter] TurnDurationEnded");
}
