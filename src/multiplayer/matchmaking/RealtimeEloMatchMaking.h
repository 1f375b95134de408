#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"
#include "multiplayer/matchmaking/MatchSettings.h"

enum class MatchMakingState { Disconnected, Connecting, FindingOpponent, OpponentFound };

/// Runs one search at a time for a player of a similar rating, and settles for a bot when its patience runs out.
/// Every visit to the main menu starts offline.
class RealtimeEloMatchMaking : public Component {
public:
    Event<MatchMakingState, PvPFilterType> OnStateChanged;

    void ConnectAndPlay(GameMode mode);
    void Cancel();

    MatchMakingState GetState() const { return m_State; }
    /// The whole seconds that this search has lasted.
    int MatchFindCounter() const { return m_MatchFindCounter; }
    bool IsLaunchingBotMatch() const { return m_IsLaunchingBotMatch; }
    /// Connected, welcomed and in the lobby.
    static bool IsReadyToJoinMatch();

private:
    void OnCreate() override;
    void OnStart() override { Cancel(); }

    void ConnectToMasterAndPlay();
    void OnConnectedToMaster();
    void JoinSQLLobby();
    void OnJoinedLobby();
    void OnRoomListUpdate(bool hasRooms);
    void OnRoomChanged();
    void OnPlayerLeftRoom();
    void OnDisconnected();
    Routine JoinOrCreateSQLRoom();
    void JoinRankedSQLRoom();
    void CreateRankedSQLRoom();
    void LookAgain();

    void StartCounter();
    void UpdateFindCounter();
    void SendRequestChatEvent();
    Routine LaunchBotMatchRoutine();
    void SetState(MatchMakingState state);
    void StopSearching();

    MatchMakingState m_State = MatchMakingState::Disconnected;
    PvPFilterType m_CurrentFilter = PvPFilterType::Strict;
    bool m_RequestConnectToPlay = false;
    bool m_AreRoomsListed = false;
    bool m_IsCreatingRoom = false;
    bool m_HeardOfRoomWhileCreating = false;
    /// The lobby is entered on the way to a join that has already been asked for.
    bool m_IsLookingAgain = false;
    bool m_IsRequestSent = false;
    bool m_IsLaunchingBotMatch = false;
    int m_SkilledTriesCount = 0;
    double m_CreateAskedAt = 0;
    int m_MatchFindCounter = 0;
    int m_FindToPlayBotDuration = 0;
    RoutineHandle m_Counter;
    RoutineHandle m_NextLook;
};
