#include "multiplayer/match/DuelRoom.h"

#include "contract/rooms/RoomKeys.h"
#include "engine/core/Log.h"
#include "match/referee/MatchState.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/realtime/RealtimeClient.h"

namespace {

/// What the turn waits for while the event travels. The others need no hold: what a client says after them, its end of
/// turn and its report at the barrier included, arrives after them.
std::optional<SyncedAction> GetAction(RealtimeEvent code) {
    using enum RealtimeEvent;
    switch (code) {
    case IncHP:
    case AbsorbDamage:
        return SyncedAction::EntityHPUpdate;
    case IncAP:
    case SetAP:
        return SyncedAction::EntityAPUpdate;
    case IncMP:
    case SetMP:
        return SyncedAction::EntityMPUpdate;
    case SetHex:
        return SyncedAction::EntitySetHex;
    case HexEffect:
        return SyncedAction::HexEffectLaunch;
    case SkillLaunched:
    case HexSkillLaunched:
        return SyncedAction::AbilityLaunch;
    case UpdateSummon:
        return SyncedAction::SpawnSummon;
    case UpdateHexData:
    case UpdateHexDataAll:
        return SyncedAction::HexUpdate;
    default:
        return std::nullopt;
    }
}

/// What the room has checked already, and a receiver checks again on the stamped sender rather than on any flag: the
/// owner alone speaks for its objects, and the master for the opening.
bool MaySend(const RealtimeEvents::Rule& rule, int sender, int viewId) {
    using RealtimeEvents::Sender;
    switch (rule.From) {
    case Sender::Owner:
    case Sender::OwnerOnTurn:
        return net::GetViewOwner(viewId) == sender;
    case Sender::Master:
        return sender == net::kMasterActor;
    default:
        return true;
    }
}

} // namespace

DuelRoom::DuelRoom() {
    const net::Room* room = RealtimeClient::Current().CurrentRoom();
    if (!room)
        return;
    m_LocalActor = room->LocalActor;
    m_IsRanked = MatchSettings::IsRankedRoom(room->Properties);
    if (FindIntProperty(room->Properties, RoomKeys::GameMode) == static_cast<int>(GameMode::Multiplayer_Skill))
        m_Mode = GameMode::Multiplayer_Skill;
    if (const auto map = room->Properties.find(RoomKeys::MapName);
        map != room->Properties.end() && map->second.Is<std::string>())
        m_MapName = map->second.Text();
}

DuelRoom::~DuelRoom() = default;

NetworkView& DuelRoom::SceneView() {
    return *Find<DuelRoom>()->Get<NetworkView>();
}

bool DuelRoom::IsMaster() const {
    return m_LocalActor == net::kMasterActor;
}

bool DuelRoom::IsOnlyPlayer() {
    return RealtimeClient::Current().PlayerCount() <= 1;
}

void DuelRoom::OnCreate() {
    RealtimeClient::Current().OnEvent.Subscribe(this, &DuelRoom::OnEvent);
    RealtimeClient::Current().OnEventRefused.Subscribe(this, &DuelRoom::OnRefused);
}

void DuelRoom::Raise(RealtimeEvent code, RoomValues content, Callback<> onApplied) {
    RealtimeClient& client = RealtimeClient::Current();
    if (!client.InRoom())
        return;
    const std::optional<SyncedAction> action = GetAction(code);
    m_Sent.push_back(
        {action ? std::make_unique<ActionHold>(*Find<MatchState>(), *action) : nullptr, std::move(onApplied)});
    client.RaiseEvent(static_cast<int>(code), std::move(content));
}

// The holds are matched to this client's events by the room's stamp of the true sender, which tells the client's own
// events apart as the ownership flag would, and also for the scene's events, which no client owns. Another client's
// event frees no hold of ours: it would let this client's turn go on before its own change has come back.
void DuelRoom::OnEvent(const net::RoomEvent& event) {
    SentEvent sent = event.Sender == m_LocalActor ? TakeOldestSent() : SentEvent();
    const RealtimeEvents::Rule* rule = RealtimeEvents::Check(event.Code, event.Content);
    if (!rule)
        return;
    if (!MaySend(*rule, event.Sender, event.Content[0].Int()))
        return Log::Warning("[DuelRoom] Ignored event {} from player {}, who may not send it", event.Code,
                            event.Sender);
    const int viewId = RealtimeEvents::IsSceneWide(rule->Code) ? RealtimeEvents::SceneView : event.Content[0].Int();
    const auto view = m_Views.find(viewId);
    if (view == m_Views.end() || !view->second)
        return;
    Callback<>* const outer = std::exchange(m_Applying, &sent.OnApplied);
    view->second->On(rule->Code).Raise({event.Sender, RealtimeEvents::GetItems(rule->Code, event.Content)});
    m_Applying = outer;
    sent.OnApplied();
}

void DuelRoom::RunOnAppliedNow() {
    if (m_Applying)
        std::exchange(*m_Applying, {})();
}

void DuelRoom::OnRefused() {
    Log::Warning("[DuelRoom] The room has refused an event");
    TakeOldestSent();
}

DuelRoom::SentEvent DuelRoom::TakeOldestSent() {
    if (m_Sent.empty())
        return {};
    SentEvent oldest = std::move(m_Sent.front());
    m_Sent.pop_front();
    return oldest;
}
