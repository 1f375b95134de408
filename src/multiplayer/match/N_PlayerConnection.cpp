/*
 * Introduces a player to both clients and brings their hero into the duel. On start, the owning
 * client raises its name and personal data through the NetworkView; each client applies them on
 * arrival and keeps the opponent's in RankedMatchData. InitEntity makes the owner spawn its hero,
 * and once that hero is found alive, Ready adds one to N_MatchState's count.
 */
#include "multiplayer/match/N_PlayerConnection.h"

#include "engine/core/Log.h"
#include "hero/avatars/Avatars.h"
#include "hud/inspection/MatchEntityStatsUI.h"
#include "multiplayer/fighters/N_EntitySpawner.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "session/login/BackendAuthentication.h"
#include "session/player/PlayerData.h"

using enum RealtimeEvent;

int N_PlayerConnection::Id() const {
    return Get<NetworkView>()->OwnerActor();
}

bool N_PlayerConnection::IsLocalClient() const {
    return Get<NetworkView>()->IsMine();
}

void N_PlayerConnection::OnCreate() {
    NetworkView& view = *Get<NetworkView>();
    view.On(SetName).Subscribe(this, &N_PlayerConnection::OnSetName);
    view.On(SetPersonalData).Subscribe(this, &N_PlayerConnection::OnSetPersonalData);
    view.On(InitEntity).Subscribe(this, &N_PlayerConnection::OnInitEntity);
    view.On(Ready).Subscribe(this, [] { Find<N_MatchState>()->OnPlayerReady(); });
}

void N_PlayerConnection::OnStart() {
    const DuelRoom& room = *Find<DuelRoom>();
    if (IsLocalClient()) {
        Get<NetworkView>()->Raise(SetName, {Find<PlayerData>()->PlayerName()});
        // OnSetPersonalData reads these by position: the rating as a number, then the avatar id
        // and the backend id as text.
        Get<NetworkView>()->Raise(SetPersonalData, {Find<EloScore>()->GetEloScore(room.Mode()),
                                                    std::to_string(Find<Avatars>()->SelectedAvatar->Id),
                                                    Find<BackendAuthentication>()->GetPlayerId()});
    }
    // Outside the check above, as the master registers the opponent's connection as well as its
    // own.
    if (room.IsMaster())
        Find<N_MatchState>()->RegisterConnection(*this);
}

void N_PlayerConnection::OnSetName(const DuelEvent& event) {
    PlayerName = event[0].Text();
    if (!IsLocalClient())
        RankedMatchData::SaveOpponentName(PlayerName);
}

void N_PlayerConnection::OnSetPersonalData(const DuelEvent& event) {
    const int rating = event[0].Int();
    const std::string& avatarId = event[1].Text();
    // Both duelists go to the panel, so this precedes the return for the local client. Without a
    // panel, the opponent's data is still saved.
    if (const Ref<MatchEntityStatsUI> panel = Find<MatchEntityStatsUI>())
        panel->SetDuelist(Id(), {avatarId, rating});
    if (IsLocalClient())
        return;
    RankedMatchData::SaveOpponentElo(rating);
    RankedMatchData::SaveOpponentAvatarId(avatarId);
    RankedMatchData::SaveOpponentBackendId(event[2].Text());
}

void N_PlayerConnection::OnInitEntity() {
    if (!IsLocalClient())
        return;
    // The exchange sets the flag and yields its old value: the first event gets false and spawns,
    // a repeat gets true and only logs.
    if (std::exchange(m_IsEntityCreated, true))
        return Log::Warning("[N_PlayerConnection] Tried to create player entity for second time!");
    Find<N_EntitySpawner>()->SpawnRealtimePlayer();
    Start(ReportReadyRoutine());
}

// The hero's gear was sent with it, so it is dressed by the time that the master has announced it.
Routine N_PlayerConnection::ReportReadyRoutine() {
    co_await Until([] { return bool(Find<MatchState>()->GetMyAlivePlayerEntity()); });
    Get<NetworkView>()->Raise(Ready, {0});
}
