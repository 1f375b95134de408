/*
 * Referees an online duel by raising events on the scene view and acting on them when they arrive.
 * The master waits for both players, then raises StartMatch and SetFirstTurn. From then on each
 * change of turn passes a barrier: every client waits for its own actions to settle and reports
 * the barrier's number, and the completing report begins the next turn or, once the match is over,
 * reads the result. The clients confirm that result to each other before MatchFinish gets it. A
 * surrender or a leaving opponent cuts this path short.
 */
#include "multiplayer/match/N_MatchState.h"

#include "board/state/HexMapState.h"
#include "contract/GameConfigurations.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "entities/contracts/IEntityStats.h"
#include "match/finish/MatchFinish.h"
#include "match/referee/IMatchOpening.h"
#include "multiplayer/fighters/N_EntityHitpoints.h"
#include "multiplayer/match/DuelRoom.h"
#include "multiplayer/match/N_PlayerConnection.h"
#include "multiplayer/realtime/RealtimeClient.h"
#include "skills/SkillEnums.h"

namespace {

using enum RealtimeEvent;
using GameConfigurations::MatchPlayers;

constexpr float kOpeningPauseSeconds = 2;
constexpr float kDeathHandOverSeconds = 1.5f;
constexpr float kResultPauseSeconds = 1;
/// Well within the time that the room gives a client.
constexpr float kLongestSettleSeconds = 6;

} // namespace

Ref<N_PlayerConnection> N_MatchState::GetConnection(int actor) {
    for (const Ref<N_PlayerConnection>& connection : FindAll<N_PlayerConnection>()) {
        if (connection->Id() == actor)
            return connection;
    }
    Log::Warning("[N_MatchState] Connection: {} was not found", actor);
    return nullptr;
}

void N_MatchState::OnCreate() {
    NetworkView& view = DuelRoom::SceneView();
    view.On(RegisterClient).Subscribe(this, [this] {
        if (!IsMatchStarted())
            ++m_PlayersRegistered;
    });
    view.On(UpdateAlivePlayers).Subscribe(this, [this](const DuelEvent& event) { AddAliveEntity(event[0].Int()); });
    view.On(UpdateSummon).Subscribe(this, &N_MatchState::OnUpdateSummon);
    view.On(StartMatch).Subscribe(this, &N_MatchState::OnStartMatch);
    view.On(SetFirstTurn).Subscribe(this, [this] { Start(FirstTurnRoutine()); });
    view.On(SetTurn).Subscribe(this, &N_MatchState::OnSetTurn);
    view.On(Settled).Subscribe(this, &N_MatchState::OnSettled);
    view.On(ConfirmResult).Subscribe(this, [this] { ++m_ConfirmedResults; });

    if (Find<DuelRoom>()->IsMaster())
        Start(OpeningRoutine());
}

void N_MatchState::RegisterConnection(const N_PlayerConnection& connection) {
    DuelRoom::SceneView().Raise(RegisterClient, {connection.Id()});
}

Routine N_MatchState::OpeningRoutine() {
    co_await Until([this] { return m_PlayersRegistered == MatchPlayers; });
    Log::Info("[N_MatchState] (MasterClient) All Clients Registered, Preparing Players");
    for (const Ref<N_PlayerConnection>& connection : FindAll<N_PlayerConnection>())
        connection->Get<NetworkView>()->Raise(InitEntity, {Find<DuelRoom>()->Mode()});

    co_await Until([this] { return m_PlayersReady == MatchPlayers; });
    Log::Info("[N_MatchState] (MasterClient) All Clients Ready, Starting Match");
    co_await Seconds(kOpeningPauseSeconds);
    // The opponent may leave during the pause. N_MatchManager then closes the duel as one that
    // never started, so StartMatch must not follow.
    if (DuelRoom::IsOnlyPlayer())
        co_return;
    DuelRoom::SceneView().Raise(StartMatch, {0});
    co_await Seconds(kOpeningPauseSeconds);
    DuelRoom::SceneView().Raise(SetFirstTurn, {0});
}

// The first player always goes first, whichever hero arrives first.
Routine N_MatchState::RegisterPlayerRoutine(int id) {
    // The alive list fills as UpdateAlivePlayers arrives from the room. Player 2 therefore waits
    // until player 1's event has been applied, even if hero 2 was ready sooner.
    co_await Until(
        [this, id] { return id == 1 || std::ranges::find(AliveEntityIds(), id - 1) != AliveEntityIds().end(); });
    DuelRoom::SceneView().Raise(UpdateAlivePlayers, {id});
    Log::Info("[N_MatchState] (MasterClient) RegisterPlayer: {}", id);
}

void N_MatchState::RegisterNPC(const IEntity& entity) {
    Log::Info("[N_MatchState] (MasterClient) RegisterNPC (id: {})", entity.GetId());
    if (!IsMatchStarted()) {
        DuelRoom::SceneView().Raise(UpdateAlivePlayers, {entity.GetId()});
    } else {
        const Ref<IEntity> onTurn = GetEntityOnTurn();
        // Once the match runs, a newcomer needs a place in the turn order, so the event names the
        // fighter on turn, or 0 if there is none. The last item asks for adding rather than
        // removing.
        DuelRoom::SceneView().Raise(UpdateSummon, {entity.GetId(), onTurn ? onTurn->GetId() : 0, true});
    }
    RealtimeClient::Current().Flush();
}

// The summon goes right after the fighter that was on turn for the master, which the event names.
void N_MatchState::OnUpdateSummon(const DuelEvent& event) {
    const int id = event[0].Int();
    // The same event also takes a summon away, when its last item is false. One that is already
    // out of the alive list is left alone.
    if (!event[2].Bool() || !IsMatchStarted()) {
        if (!IsEntityDead(id))
            RemoveAliveEntity(id);
        return;
    }
    if (const Ref<IEntity> summon = FindEntity(id))
        AddAliveEntityDuringMatch(*summon, GetEntity(event[1].Int()));
}

void N_MatchState::OnStartMatch() {
    // Set before the events, so that a GiveUp from one of their handlers already ends the duel as
    // a started one.
    m_HasStarted = true;
    Log::Info("[N_MatchState] OnMatchStarted");
    OnBeforeMatchStarted.Raise();
    OnMatchStarted.Raise();
    BeginPlay();
}

Routine N_MatchState::FirstTurnRoutine() {
    Log::Info("[N_MatchState] (Client) Set First Turn");
    // Raised before the opening plays, as the other client may finish its opening sooner and
    // report while this one is still showing it.
    m_Barrier.Raise();
    if (const Ref<IMatchOpening> opening = Find<IMatchOpening>())
        co_await opening->StartUIRoutine(true);
    // The duel can end while the opening plays, and no first turn may follow then.
    if (IsMatchOver())
        co_return;
    GetMyAlivePlayerEntity()->RefreshAttributes();
    co_await SettleRoutine();
}

// Only asks for the change: the turn ends in OnSetTurn, when the event arrives. Until then a
// repeated call must not send a second request.
void N_MatchState::SetNextTurn() {
    if (IsTurnChanging() || IsMatchOver())
        return;
    m_IsEndRequested = true;
    m_TurnRequest = Start(RequestTurnRoutine());
}

Routine N_MatchState::RequestTurnRoutine() {
    co_await ActionsSettled();
    // Checked again after the wait, as an action that settled may have ended the match.
    if (!IsMatchOver())
        DuelRoom::SceneView().Raise(SetTurn, {Round()});
}

void N_MatchState::OnSetTurn() {
    // The turn can also change without this client's request, as when the master hands over a dead
    // fighter's turn. A request still waiting would then end the next turn too.
    m_TurnRequest.Stop();
    m_IsEndRequested = false;
    // Raised before SettleRoutine starts, which takes the number that it will report from here.
    m_Barrier.Raise();
    EndTurn();
    Start(SettleRoutine());
}

// An event that DuelRoom holds the turn for counts as an action until it comes back or is refused.
// The wait also ends when nobody else is in the room or the deadline passes, so a lost event
// cannot block the duel. The deadline runs in real time from this call, and the Ref lets the wait
// end if the match state goes first.
Wait N_MatchState::ActionsSettled() const {
    return Until([match = Ref<const MatchState>(this), deadline = Time::RealNow() + kLongestSettleSeconds] {
        return !match || match->AreActionsEmpty() || DuelRoom::IsOnlyPlayer() || Time::RealNow() > deadline;
    });
}

Routine N_MatchState::SettleRoutine(float wait) {
    // The number is kept from the start, so that a routine overtaken by a newer barrier stays
    // silent. If a death raises barrier 5 while the routine of barrier 4 still waits, only the
    // routine started for 5 reports.
    const int barrier = m_Barrier.Number();
    if (wait > 0)
        co_await Seconds(wait);
    co_await ActionsSettled();
    if (barrier == m_Barrier.Number())
        DuelRoom::SceneView().Raise(Settled, {barrier});
}

void N_MatchState::OnSettled(const DuelEvent& event) {
    if (m_Barrier.Report(event.Sender, event[0].Int()))
        IsMatchOver() ? ReadResult() : BeginNextTurn();
}

void N_MatchState::BeforeTurnAnnounced() {
    Find<HexMapState>()->RefreshHexMannedStates();
    const Ref<IEntity> entity = GetEntityOnTurn();
    // Only the owner of the fighter on turn sends its values, and nothing is sent on the first
    // turn, which has no turn before it.
    if (!entity->IsMine() || !GetEntityOnPrevTurn())
        return;
    const IEntityStats& stats = *entity->GetStats();
    const RoomValues onTurn{entity->GetHitpoints()->GetCurrent(), entity->GetCurrentAP(), entity->GetCurrentMP(),
                            stats.GetResistance(DamageType::Physical), stats.GetResistance(DamageType::Magical)};
    // The list is wrapped so that it travels as a single item.
    DuelRoom::SceneView().Raise(NewTurnStarted, RoomValues(1, onTurn));
}

// Every client tells of each round it enters but the first, once its first turn is under way.
void N_MatchState::AfterRoundAnnounced(int round) {
    if (round > FIRST_ROUND)
        DuelRoom::SceneView().Raise(NewRoundStarted, {round});
}

void N_MatchState::SetEntityDeath(int entityId, const std::string&) {
    if (IsEntityDead(entityId))
        return;
    if (IsMatchOver())
        Log::Info("[N_MatchState] Match Is Already Over!");
    // Done even after the match is over. If the last hero of the other team falls before the
    // result is read, no survivor is left and the win becomes a draw.
    RemoveAliveEntity(entityId);
    Find<HexMapState>()->RefreshHexMannedStates();
    OnEntityDied.Raise(entityId);

    if (IsMatchOver())
        return;
    // Only fighters that must be killed keep a team in the match, so a team left with mere helpers
    // has lost. None left at all ends it too.
    if (CountTeamsWithMustKill() <= 1) {
        SetMatchOver();
        SetPlayState(MatchPlayState::Spectator);
        // The rest of this exchange may yet make it a draw.
        m_Barrier.Raise();
        Start(SettleRoutine(kResultPauseSeconds));
    } else if (IsTurnOf(entityId) && Find<DuelRoom>()->IsMaster()) {
        // The dead fighter cannot end its own turn. The master alone hands it over, so that the
        // clients do not both ask for it.
        Start(ChangeDeathTurnRoutine(kDeathHandOverSeconds));
    }
}

// The room reads its result at this very event, before anything that this client still has in flight: read a second
// later, a hit still landing could make it a draw or a loss here while the room settles it as a win. So the winner is
// named now, and only the confirming waits out the pause.
void N_MatchState::OnOpponentLeft(int actor) {
    const Ref<IEntity> leaver = GetEntity(actor);
    if (!IsMatchOver() && leaver && !IsEntityDead(actor))
        leaver->Get<N_EntityHitpoints>()->Fall();
    ReadResult(kResultPauseSeconds);
}

int N_MatchState::CountTeamsWithMustKill() const {
    std::set<int> teams;
    for (const Ref<IEntity>& entity : GetAliveEntities()) {
        if (entity && entity->MustKill())
            teams.insert(entity->GetTeamID());
    }
    return static_cast<int>(teams.size());
}

void N_MatchState::ReadResult(float pause) {
    // The first reading stands. After an opponent has left, the barrier may still complete and
    // lead here a second time.
    if (std::exchange(m_HasResult, true))
        return;
    Log::Info("[N_MatchState] (MasterClient) CheckForWinners");
    const Ref<IEntity> survivor = GetFirstMustKillEntity();
    Start(ConfirmResultRoutine(survivor ? survivor->GetTeamID() : RealtimeEvents::Draw, pause));
}

Routine N_MatchState::ConfirmResultRoutine(int winnerTeam, float pause) {
    if (pause > 0)
        co_await Seconds(pause);
    OnWaitingForResult.Raise();
    // Teams count from 0 and actors from 1, so actor 2 has won when team 1 has.
    const bool isWon = winnerTeam == Find<DuelRoom>()->LocalActor() - 1;
    if (isWon)
        DuelRoom::SceneView().RaiseToOthers(ConfirmResult, {winnerTeam});
    else
        DuelRoom::SceneView().Raise(ConfirmResult, {winnerTeam});
    // With two players one confirmation is enough. The winner does not receive its own and so
    // waits for the loser's, while the loser's own comes back and counts. Once the opponent has
    // left, none is needed.
    co_await Until([this] { return m_ConfirmedResults >= RealtimeClient::Current().PlayerCount() - 1; });

    const MatchResult result = winnerTeam == RealtimeEvents::Draw ? MatchResult::Draw : ConvertResultSimple(isWon);
    Log::Info("{}", result == MatchResult::Draw  ? "[N_MatchState] Draw!"
                    : result == MatchResult::Win ? "[N_MatchState] I Won!"
                                                 : "[N_MatchState] I Lost!");
    EndMatch(result);
}

void N_MatchState::GiveUp() {
    // Stopped first, so that no waiting turn request, barrier report or confirmation acts on a
    // duel that has been given up. Setting m_HasResult below keeps a later ReadResult from naming
    // another result.
    StopAllRoutines();
    SetMatchOver();
    SetPlayState(MatchPlayState::Spectator);
    m_HasResult = true;
    // For a duel that never started, N_MatchManager calls MatchFinish itself.
    if (m_HasStarted)
        EndMatch(MatchResult::Lose);
}

void N_MatchState::EndMatch(MatchResult result) {
    Find<MatchFinish>()->Finish(result);
    // A draw raises false here, as a loss does; MatchFinish is what gets the exact result.
    OnMatchEnded.Raise(result == MatchResult::Win);
}
