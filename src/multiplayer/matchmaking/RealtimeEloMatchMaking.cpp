#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"

#include "board/layouts/GameMaps.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "multiplayer/feed/EventFeed.h"
#include "multiplayer/matchmaking/MatchSettings.h"
#include "multiplayer/ranked/EloScore.h"
#include "multiplayer/ranked/RankedMatchData.h"
#include "multiplayer/ranked/RankedScenes.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "session/player/ServerConfigurations.h"

namespace {

constexpr int kPlayersPerRoom = 2;
/// How long a full room is given to start its match, before a bot is called after all.
constexpr int kFullRoomGraceSeconds = 10;
constexpr float kMinSecondsAlone = 2;
constexpr float kMaxSecondsAlone = 3.5f;

RealtimeClient& Client() {
    return RealtimeClient::Current();
}

const ConfigurationData& Config() {
    return Find<ServerConfigurations>()->Config;
}

int GetRating() {
    return Find<EloScore>()->GetEloScore(RankedMatchData::GetLaunchedMode());
}

} // namespace

void RealtimeEloMatchMaking::OnCreate() {
    RealtimeClient& client = Client();
    client.OnConnectedToMaster.Subscribe(this, [] { Client().JoinLobby(RoomKeys::Lobby); });
    client.OnJoinedLobby.Subscribe(this, &RealtimeEloMatchMaking::OnJoinedLobby);
    client.OnRoomListUpdate.Subscribe(
        this, [this](const std::vector<net::RoomInfo>& rooms) { m_AreRoomsListed = !rooms.empty(); });
    // Rooms of other ratings and modes must not keep this player from opening one.
    client.OnJoinRandomFailed.Subscribe(this, &RealtimeEloMatchMaking::CreateRankedSQLRoom);
    client.OnJoinedRoom.Subscribe(this, &RealtimeEloMatchMaking::OnRoomChanged);
    client.OnPlayerEnteredRoom.Subscribe(this, &RealtimeEloMatchMaking::OnRoomChanged);
    client.OnPlayerLeftRoom.Subscribe(this, &RealtimeEloMatchMaking::OnPlayerLeftRoom);
    client.OnDisconnected.Subscribe(this, [this] {
        if (!Client().IsConnected())
            Cancel();
    });
}

void RealtimeEloMatchMaking::ConnectAndPlay(GameMode mode) {
    if (m_State != MatchMakingState::Disconnected)
        return;
    RankedMatchData::SetLaunchedMode(mode);
    SetState(MatchMakingState::Connecting);
    if (!Client().Connect())
        Log::Warning("[RealtimeEloMatchMaking] Could not connect");
}

void RealtimeEloMatchMaking::Cancel() {
    if (m_IsLaunchingBotMatch)
        return;
    StopSearching();
    m_MatchFindCounter = 0;
    SetState(MatchMakingState::Disconnected);
}

void RealtimeEloMatchMaking::OnJoinedLobby() {
    if (m_State != MatchMakingState::Connecting)
        return JoinRankedSQLRoom();
    SetState(MatchMakingState::FindingOpponent);
    m_FindToPlayBotDuration = Dice().Range(Config().MultiplayerBotMin, Config().MultiplayerBotMax);
    m_Counter = Every(1, 1, [this] { UpdateFindCounter(); });
    m_NextLook = Start(JoinOrCreateSQLRoom());
}

Routine RealtimeEloMatchMaking::JoinOrCreateSQLRoom() {
    co_await Seconds(1);
    m_AreRoomsListed ? JoinRankedSQLRoom() : CreateRankedSQLRoom();
}

void RealtimeEloMatchMaking::JoinRankedSQLRoom() {
    Client().JoinRandomRoom(RoomKeys::Lobby, kPlayersPerRoom,
                            MatchSettings::GetEloJoinRoomSQLFilter(GetRating(), RankedMatchData::GetLaunchedMode()));
}

void RealtimeEloMatchMaking::CreateRankedSQLRoom() {
    Client().CreateRoom(RoomKeys::Lobby,
                        MatchSettings::GetEloCreateRoomOptions(GetRating(), RankedMatchData::GetLaunchedMode(),
                                                               GameMaps::Get().GetRandomPvPMapName(), Config()));
}

void RealtimeEloMatchMaking::OnRoomChanged() {
    m_NextLook.Stop();
    if (Client().PlayerCount() < kPlayersPerRoom) {
        // Two who search in the same second each open a room, and would wait side by side.
        m_NextLook = After(Looks().Range(kMinSecondsAlone, kMaxSecondsAlone), [this] { LookAgain(); });
        return;
    }
    m_FindToPlayBotDuration = std::max(m_FindToPlayBotDuration, m_MatchFindCounter + kFullRoomGraceSeconds);
    SetState(MatchMakingState::OpponentFound);
    if (Client().IsMasterClient()) {
        Client().SetRoomVisible(false);
        Client().LoadLevel(RoomKeys::DuelScene);
    }
}

void RealtimeEloMatchMaking::OnPlayerLeftRoom() {
    SetState(MatchMakingState::FindingOpponent);
    LookAgain();
}

void RealtimeEloMatchMaking::LookAgain() {
    Client().LeaveRoom();
    Client().JoinLobby(RoomKeys::Lobby);
}

void RealtimeEloMatchMaking::UpdateFindCounter() {
    ++m_MatchFindCounter;
    if (m_MatchFindCounter == Config().MultiplayerSearchEvent + 1)
        EventFeed::Post("Player is looking for a PvP match", Rarity::Rare, EventFeed::Unheard::Drop);
    if (m_MatchFindCounter >= m_FindToPlayBotDuration)
        Start(LaunchBotMatchRoutine());
}

Routine RealtimeEloMatchMaking::LaunchBotMatchRoutine() {
    m_IsLaunchingBotMatch = true;
    StopSearching();
    SetState(MatchMakingState::OpponentFound);
    co_await Seconds(1);
    Scenes::Load(RankedScenes::BotMatch);
}

void RealtimeEloMatchMaking::SetState(MatchMakingState state) {
    if (std::exchange(m_State, state) != state)
        OnStateChanged.Raise(state);
}

void RealtimeEloMatchMaking::StopSearching() {
    m_Counter.Stop();
    m_NextLook.Stop();
    m_AreRoomsListed = false;
    Client().Disconnect();
}
