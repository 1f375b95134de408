#pragma once

#include "contract/GameMode.h"
#include "engine/scene/Component.h"

enum class MatchMakingState { Disconnected, Connecting, FindingOpponent, OpponentFound };

/// Runs one search at a time for a player of a similar rating, and settles for a bot when its patience runs out.
/// Every visit to the main menu starts offline.
class RealtimeEloMatchMaking : public Component {
public:
    Event<MatchMakingState> OnStateChanged;

    void ConnectAndPlay(GameMode mode);
    void Cancel();

    MatchMakingState GetState() const { return m_State; }
    /// The whole seconds that this search has lasted.
    int MatchFindCounter() const { return m_MatchFindCounter; }

private:
    void OnCreate() override;
    void OnStart() override { Cancel(); }

    void OnJoinedLobby();
    void OnRoomChanged();
    void OnPlayerLeftRoom();
    Routine JoinOrCreateSQLRoom();
    void JoinRankedSQLRoom();
    void CreateRankedSQLRoom();
    void LookAgain();

    void UpdateFindCounter();
    Routine LaunchBotMatchRoutine();
    void SetState(MatchMakingState state);
    void StopSearching();

    MatchMakingState m_State = MatchMakingState::Disconnected;
    bool m_AreRoomsListed = false;
    bool m_IsLaunchingBotMatch = false;
    int m_MatchFindCounter = 0;
    int m_FindToPlayBotDuration = 0;
    RoutineHandle m_Counter;
    RoutineHandle m_NextLook;
};
