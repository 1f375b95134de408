#include "multiplayer/match/N_TurnDurationCounter.h"

#include "contract/rooms/RoomKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "multiplayer/realtime/RealtimeClient.h"

void N_TurnDurationCounter::OnCreate() {
    TurnDurationCounter::OnCreate();
    RealtimeClient::Current().OnRoomPropertiesChanged.Subscribe(this, &N_TurnDurationCounter::OnRoomPropertiesChanged);
}

namespace {

constexpr double kFirstUpdateSeconds = 0.5;
constexpr double kUpdateSeconds = 0.1;

} // namespace

void N_TurnDurationCounter::OnTurnChanged() {
    TurnDurationCounter::OnTurnChanged();
    m_NextUpdate = Time::RealNow() + kFirstUpdateSeconds;
    const Ref<IEntity> onTurn = Find<MatchState>()->GetEntityOnTurn();
    m_IsMyTurn = onTurn && onTurn->IsMine();
    if (m_IsMyTurn) {
        m_OwnTurnStart = RealtimeClient::Current().ServerTimestamp();
        SetTurnStartProperties(onTurn->GetId());
    }
}

void N_TurnDurationCounter::SetTurnStartProperties(int turnId) const {
    RealtimeClient::Current().SetRoomProperties({{RoomKeys::TurnStart, m_OwnTurnStart}, {RoomKeys::TurnId, turnId}});
}

void N_TurnDurationCounter::OnRoomPropertiesChanged(const RoomProperties& changes) {
    m_RoomTurnStart = FindIntProperty(changes, RoomKeys::TurnStart).value_or(m_RoomTurnStart);
}

bool N_TurnDurationCounter::IsUpdateDue() {
    const double now = Time::RealNow();
    if (now < m_NextUpdate)
        return false;
    m_NextUpdate = std::max(m_NextUpdate + kUpdateSeconds, now);
    return true;
}

// The owner counts from its own stamp rather than from the room's: with a round trip above half a second, its first
// update would otherwise read the stamp of the turn before, or none, and end a turn that the player never had.
float N_TurnDurationCounter::CountDown(int duration, float) const {
    const int start = m_IsMyTurn ? m_OwnTurnStart : m_RoomTurnStart;
    const std::chrono::duration<float> elapsed = net::Elapsed(start, RealtimeClient::Current().ServerTimestamp());
    return static_cast<float>(duration) - std::max(elapsed.count(), 0.0f);
}

void N_TurnDurationCounter::OnOwnTurnRanOut() {
    Log::Info("[N_TurnDurationCounter] TurnDurationEnded");
}
