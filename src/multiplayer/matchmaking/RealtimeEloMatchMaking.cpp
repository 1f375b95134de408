#include "multiplayer/matchmaking/RealtimeEloMatchMaking.h"

#include "board/layouts/GameMaps.h"
#include "contract/rooms/RoomKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "multiplayer/connection/RealtimeConnectToMaster.h"
#include "multiplayer/feed/EventFeed.h"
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

bool RealtimeEloMatchMaking::IsReadyToJoinMatch() {
    return Client().IsConnectedAndReady() && Client().InLobby();
}

void RealtimeEloMatchMaking::OnCreate() {
    RealtimeClient& client = Client();
    client.OnConnectedToMaster.Subscribe(this, &RealtimeEloMatchMaking::OnConnectedToMaster);
    client.OnJoinedLobby.Subscribe(this, &RealtimeEloMatchMaking::OnJoinedLobby);
    client.OnRoomListUpdate.Subscribe(
        this, [this](const std::vector<net::RoomInfo>& rooms) { OnRoomListUpdate(!rooms.empty()); });
    // Rooms of other ratings and modes stay listed, and would otherwise keep this player retrying them until the bot
    // comes, where it could have opened a room for its equals.
    client.OnJoinRandomFailed.Subscribe(this, [this] {
        // A room that the player picked from the browser may have filled meanwhile; that is no search of ours.
        if (m_State != MatchMakingState::Disconnected)
            CreateRankedSQLRoom();
    });
    client.OnCreateRoomFailed.Subscribe(this, [this] {
        m_IsCreatingRoom = false;
        Log::Warning("[RealtimeEloMatchMaking] Could not create a room");
    });
    client.OnJoinedRoom.Subscribe(this, &RealtimeEloMatchMaking::OnRoomChanged);
    client.OnPlayerEnteredRoom.Subscribe(this, &RealtimeEloMatchMaking::OnRoomChanged);
    client.OnPlayerLeftRoom.Subscribe(this, &RealtimeEloMatchMaking::OnPlayerLeftRoom);
    client.OnDisconnected.Subscribe(this, &RealtimeEloMatchMaking::OnDisconnected);
}

void RealtimeEloMatchMaking::ConnectAndPlay(GameMode mode) {
    if (m_State != MatchMakingState::Disconnected)
        return;
    m_CurrentFilter = PvPFilterType::Strict;
    m_SkilledTriesCount = 0;
    m_IsRequestSent = false;
    m_IsLaunchingBotMatch = false;
    RankedMatchData::SetLaunchedMode(mode);
    ConnectToMasterAndPlay();
}

void RealtimeEloMatchMaking::ConnectToMasterAndPlay() {
    SetState(MatchMakingState::Connecting);
    m_RequestConnectToPlay = true;
    if (Client().IsConnectedAndReady())
        OnConnectedToMaster();
    else
        Find<RealtimeConnectToMaster>()->Connect();
}

void RealtimeEloMatchMaking::OnConnectedToMaster() {
    if (std::exchange(m_RequestConnectToPlay, false))
        JoinSQLLobby();
}

void RealtimeEloMatchMaking::JoinSQLLobby() {
    if (!Client().InLobby())
        Client().JoinLobby(RoomKeys::Lobby);
}

void RealtimeEloMatchMaking::Cancel() {
    // The bot match hangs up on the room server itself. Were that reported as Disconnected, the waiting panel would
    // say "Cancelling search..." and close while the bot match is being loaded.
    if (m_IsLaunchingBotMatch)
        return;
    StopSearching();
    m_MatchFindCounter = 0;
    SetState(MatchMakingState::Disconnected);
}

void RealtimeEloMatchMaking::OnDisconnected() {
    // The end of a connection is told a frame late, and by then a search started again may have opened a new one,
    // which that late word must not cancel.
    if (Client().IsConnected())
        return;
    m_RequestConnectToPlay = false;
    Cancel();
}

void RealtimeEloMatchMaking::OnJoinedLobby() {
    if (m_State == MatchMakingState::Disconnected || std::exchange(m_IsLookingAgain, false))
        return;
    m_NextLook = Start(JoinOrCreateSQLRoom());
}

Routine RealtimeEloMatchMaking::JoinOrCreateSQLRoom() {
    if (m_SkilledTriesCount == 0) {
        SetState(MatchMakingState::FindingOpponent);
        StartCounter();
    }
    co_await Seconds(1);
    if (!IsReadyToJoinMatch())
        co_return;
    m_AreRoomsListed&& Client().CountOfRooms() > 0 ? JoinRankedSQLRoom() : CreateRankedSQLRoom();
}

void RealtimeEloMatchMaking::OnRoomListUpdate(bool hasRooms) {
    m_AreRoomsListed = hasRooms;
    m_HeardOfRoomWhileCreating |= hasRooms && m_IsCreatingRoom;
}

void RealtimeEloMatchMaking::JoinRankedSQLRoom() {
    ++m_SkilledTriesCount;
    Client().JoinRandomRoom(
        RoomKeys::Lobby, kPlayersPerRoom,
        MatchSettings::GetEloJoinRoomSQLFilter(GetRating(), RankedMatchData::GetLaunchedMode(), m_CurrentFilter));
}

void RealtimeEloMatchMaking::CreateRankedSQLRoom() {
    m_IsCreatingRoom = true;
    m_CreateAskedAt = Time::RealNow();
    m_HeardOfRoomWhileCreating = false;
    Client().CreateRoom(RoomKeys::Lobby,
                        MatchSettings::GetEloCreateRoomOptions(GetRating(), RankedMatchData::GetLaunchedMode(),
                                                               GameMaps::Get().GetRandomPvPMapName(), Config()));
}

void RealtimeEloMatchMaking::OnRoomChanged() {
    m_NextLook.Stop();
    const bool hasCreated = std::exchange(m_IsCreatingRoom, false);
    if (Client().PlayerCount() < kPlayersPerRoom) {
        // A room opened from the browser waits for whoever picks it, and is not left to look elsewhere.
        if (m_State == MatchMakingState::Disconnected)
            return;
        // Two who search within a round trip of each other both find the lobby empty and each open a room. The one
        // whose room opened second has heard of the first, and goes over to it.
        if (hasCreated && m_HeardOfRoomWhileCreating)
            return LookAgain();
        // A searcher that heard of nothing, or a client that keeps to its own room, is looked for again after a while
        // that leaves a joiner on its way time to arrive.
        const float roundTrip = hasCreated ? static_cast<float>(Time::RealNow() - m_CreateAskedAt) : 0;
        m_NextLook = After(Looks().Range(kMinSecondsAlone, kMaxSecondsAlone) + 2 * roundTrip, [this] { LookAgain(); });
        return;
    }
    m_FindToPlayBotDuration = std::max(m_FindToPlayBotDuration, m_MatchFindCounter + kFullRoomGraceSeconds);
    SetState(MatchMakingState::OpponentFound);
    if (Client().IsMasterClient()) {
        m_Counter.Stop();
        Client().SetRoomVisible(false);
        Client().LoadLevel(RoomKeys::DuelScene);
    }
}

/// The server takes a room from the lobby once it is full, so one left by the joiner is found by nobody.
void RealtimeEloMatchMaking::OnPlayerLeftRoom() {
    SetState(MatchMakingState::FindingOpponent);
    // The master stopped counting when the room filled; a joiner who left before the match loaded, as when its own
    // patience ran out on a slow line, would otherwise leave it searching for ever with no bot to come.
    if (!m_Counter.IsRunning())
        m_Counter = Every(1, 1, [this] { UpdateFindCounter(); });
    LookAgain();
}

/// Leaving, entering the lobby and the join leave together, so that the server takes them as one step.
void RealtimeEloMatchMaking::LookAgain() {
    Client().LeaveRoom();
    if (!Client().InLobby())
        m_IsLookingAgain = Client().JoinLobby(RoomKeys::Lobby);
    JoinRankedSQLRoom();
}

void RealtimeEloMatchMaking::StartCounter() {
    m_MatchFindCounter = 0;
    const int min = Config().MultiplayerBotMin;
    const int max = Config().MultiplayerBotMax;
    m_FindToPlayBotDuration = max > min ? Dice().Range(min, max) : min;
    m_Counter = Every(1, 1, [this] { UpdateFindCounter(); });
}

void RealtimeEloMatchMaking::UpdateFindCounter() {
    ++m_MatchFindCounter;
    if (m_MatchFindCounter > Config().MultiplayerSearchEvent)
        SendRequestChatEvent();
    if (m_MatchFindCounter >= m_FindToPlayBotDuration) {
        m_Counter.Stop();
        m_IsLaunchingBotMatch = true;
        Start(LaunchBotMatchRoutine());
    }
}

void RealtimeEloMatchMaking::SendRequestChatEvent() {
    if (!std::exchange(m_IsRequestSent, true))
        EventFeed::Post("Player is looking for a PvP match", Rarity::Rare, EventFeed::Unheard::Drop);
}

Routine RealtimeEloMatchMaking::LaunchBotMatchRoutine() {
    StopSearching();
    SetState(MatchMakingState::OpponentFound);
    co_await Seconds(1);
    Scenes::Load(RankedScenes::BotMatch);
}

void RealtimeEloMatchMaking::SetState(MatchMakingState state) {
    if (std::exchange(m_State, state) != state)
        OnStateChanged.Raise(state, m_CurrentFilter);
}

void RealtimeEloMatchMaking::StopSearching() {
    m_Counter.Stop();
    m_NextLook.Stop();
    m_AreRoomsListed = m_IsCreatingRoom = m_HeardOfRoomWhileCreating = m_IsLookingAgain = false;
    Find<RealtimeConnectToMaster>()->Disconnect();
}
