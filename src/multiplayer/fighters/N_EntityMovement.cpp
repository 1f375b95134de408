#include "multiplayer/fighters/N_EntityMovement.h"

#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "multiplayer/match/N_MatchState.h"
#include "multiplayer/match/NetworkView.h"

void N_EntityMovement::OnCreate() {
    EntityMovement::OnCreate();
    Get<NetworkView>()->On(RealtimeEvent::SetPath).Subscribe(this, [this](const DuelEvent& event) {
        OnSetPath(event[0].ListOf<std::string>());
    });
    Get<NetworkView>()->On(RealtimeEvent::SetPathSingle).Subscribe(this, [this](const DuelEvent& event) {
        OnSetPath({event[0].Text()});
    });
    Get<NetworkView>()->On(RealtimeEvent::SetTargetPosition).Subscribe(this, &N_EntityMovement::OnSetTargetPosition);
}

bool N_EntityMovement::IsRequestingPathJob() const {
    return !m_PathInFlight.expired() || EntityMovement::IsRequestingPathJob();
}

void N_EntityMovement::SetPosition(const Hex& destination) {
    // Whatever is in flight may yet move this fighter, take its MP or block its way.
    if (!Find<MatchState>()->IsMatchOver())
        Start(RequestWalkRoutine(&destination));
}

Routine N_EntityMovement::RequestWalkRoutine(const Hex* destination) {
    if (IsRequestingPathJob() || IsMoving() || !Find<MatchState>()->IsTurnOf(m_Entity->GetId()))
        co_return;
    {
        const auto request = std::make_shared<bool>();
        m_PathInFlight = request;
        co_await Find<N_MatchState>()->ActionsSettled();
    }
    EntityMovement::SetPosition(*destination);
}

void N_EntityMovement::OnPathFound(std::deque<Hex*> steps) {
    std::vector<std::string> path;
    int left = m_Entity->GetCurrentMP();
    for (const Hex* step : steps) {
        if (!CanStepOn(*step, left))
            break;
        left -= step->GetMPCost();
        path.push_back(step->GetID());
    }
    // A path found as the turn passes would be paid for and walked in the next fighter's turn: the room takes a walk
    // only from the client on turn, so the points would be spent on a walk that it then refuses.
    if (Find<MatchState>()->IsTurnChanging())
        return;
    // Nothing affordable: the walk is paid with nothing, and the request ends here.
    if (path.empty())
        return m_Entity->IncreaseMP(0);

    const auto request = std::make_shared<bool>();
    m_PathInFlight = request;
    const int mp = m_Entity->GetCurrentMP();
    m_Entity->IncreaseMP(left - mp);
    if (path.size() == 1)
        Get<NetworkView>()->Raise(RealtimeEvent::SetPathSingle, {path[0], mp}, {this, [request] {}});
    else
        Get<NetworkView>()->Raise(RealtimeEvent::SetPath, {path, mp}, {this, [request] {}});
}

void N_EntityMovement::OnSetPath(const std::vector<std::string>& path) {
    std::vector<Hex*> steps;
    for (const std::string& id : path)
        steps.push_back(Find<HexMapCreator>()->GetHex(id));
    if (steps.empty() || std::ranges::count(steps, nullptr) > 0)
        return;
    StopAllRoutines();
    Start(ShowWalkRoutine(std::move(steps)));
}

Routine N_EntityMovement::ShowWalkRoutine(std::vector<Hex*> steps) {
    SetMoveState(true);
    const Hex* from = m_Entity->GetHex();
    // The owner takes the last tile as the walk begins, and the other client learns of it from that.
    if (m_Entity->IsMine())
        m_Entity->SetHex(steps.back());
    for (size_t i = 0; i < steps.size(); ++i) {
        Rotate(*std::exchange(from, steps[i]), *steps[i]);
        co_await ShowStep(steps[i], static_cast<int>(i));
    }
    // The walk ends once nothing is in flight, its own payment and tile among it.
    co_await Find<N_MatchState>()->ActionsSettled();
    SetMoveState(false);
}

void N_EntityMovement::SetMoveState(bool moving) {
    if (m_Entity->IsMine())
        EntityMovement::SetMoveState(moving);
    else
        ShowMoveState(moving);
}

void N_EntityMovement::SetPosition(Vec2 position, MoveType type) {
    Get<NetworkView>()->Raise(RealtimeEvent::SetTargetPosition, {RoomValues{position.X, position.Y}, type});
}

void N_EntityMovement::OnSetTargetPosition(const DuelEvent& event) {
    const bool isTeleport = event[1].Int() == static_cast<int>(MoveType::Teleport);
    // A walk under way stops: its figure would walk on to a tile that the fighter has left. And the figure goes to the
    // centre of the fighter's tile rather than to the sent point, which another client could place off the board.
    if (IsMoving()) {
        StopAllRoutines();
        SetMoveState(false);
    }
    SendFigureTo(Find<HexMapCreator>()->GetCenterPosition(*m_Entity->GetHex()),
                 isTeleport ? MoveType::Teleport : MoveType::Push);
    if (isTeleport && m_Entity->IsMine())
        OnWeTeleported.Raise();
}
