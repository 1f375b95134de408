#pragma once

#include "contract/rooms/TurnBarrier.h"
#include "match/referee/MatchState.h"

class N_PlayerConnection;
struct DuelEvent;

/// The referee of an online duel. Both clients run it on the room's one order of events, and so change the turn and
/// read the result at the same event. The master alone drives the opening, and ends the turns of the dead.
class N_MatchState : public MatchState {
public:
    Event<> OnWaitingForResult;

    /// Null until that actor's connection has arrived.
    static Ref<N_PlayerConnection> GetConnection(int actor);

    // The master calls each of these when the object has arrived.
    void RegisterConnection(const N_PlayerConnection& connection);
    void RegisterPlayer(int heroId) { Start(RegisterPlayerRoutine(heroId)); }
    /// Before the start it joins the turn order last; after it, right after the fighter on turn.
    void RegisterNPC(const IEntity& entity);

    void OnPlayerReady() { ++m_PlayersReady; }

    bool IsMatchStarted() const override { return m_HasStarted; }
    bool IsTurnChanging() const override { return m_IsEndRequested || MatchState::IsTurnChanging(); }
    /// Asks the room, once this client's own actions have landed.
    void SetNextTurn() override;
    void SetEntityDeath(int entityId, const std::string& entityName) override;
    /// After the start: unless the match is over already, the leaver's hero falls.
    void OnOpponentLeft(int actor);
    /// This client has left the room. After the start, that is a loss.
    void GiveUp();
    bool HasResult() const { return m_HasResult; }

    /// As `ActionsFinished`, but it gives up, as an opponent could keep something in flight for ever.
    Wait ActionsSettled() const;

private:
    void OnCreate() override;
    void BeforeTurnAnnounced() override;
    void AfterRoundAnnounced(int round) override;

    Routine OpeningRoutine();
    Routine RegisterPlayerRoutine(int id);
    void OnStartMatch();
    void OnUpdateSummon(const DuelEvent& event);
    Routine FirstTurnRoutine();
    Routine RequestTurnRoutine();
    void OnSetTurn();
    Routine SettleRoutine(float wait = 0);
    void OnSettled(const DuelEvent& event);
    /// The match goes on while more than one team has a fighter that must be killed.
    int CountTeamsWithMustKill() const;
    /// The winner is named at once; the exchange that confirms it begins after `pause`.
    void ReadResult(float pause = 0);
    Routine ConfirmResultRoutine(int winnerTeam, float pause);
    void EndMatch(MatchResult result);

    // Turns move on, and the result is read, only once both clients have settled: each moving on at its own pace, a
    // client would skip a cast of the new turn that reached it before it had entered that turn, and fall out of step.
    TurnBarrier m_Barrier;
    RoutineHandle m_TurnRequest;
    int m_PlayersRegistered = 0;
    int m_PlayersReady = 0;
    int m_ConfirmedResults = 0;
    bool m_HasStarted = false;
    bool m_IsEndRequested = false;
    bool m_HasResult = false;
};
