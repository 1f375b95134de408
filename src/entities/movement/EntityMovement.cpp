#include "entities/movement/EntityMovement.h"

#include "board/taps/HexTap.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "foundation/audio/FootstepsAudio.h"
#include "match/referee/MatchState.h"
#include "match/timing/MatchTimeScale.h"

namespace {

/// Nearer than this to its target, the figure has arrived.
constexpr float PositionOffset = 0.05f;
constexpr float kUnitsPerSecond = 5;

} // namespace

void EntityMovement::OnCreate() {
    m_Entity = Get<IEntity>();
    m_TargetPosition = Object().Position();
    // The MP are refilled when a turn ends, so the rest of a walk must not outlast it.
    Find<MatchState>()->OnBeforeTurnEnds.Subscribe(this, &EntityMovement::ResetPath);
    if (const Ref<HexTap> taps = Find<HexTap>(); taps && m_Entity->IsPlayer() && m_Entity->IsMine())
        taps->OnHexTapped.Subscribe(this, &EntityMovement::OnHexTapped);
}

void EntityMovement::OnUpdate() {
    const Vec2 position = Object().Position();
    if (position == m_TargetPosition)
        return;
    if (m_MoveType == MoveType::Teleport) {
        Object().SetPosition(m_TargetPosition);
        return;
    }
    const float speed = kUnitsPerSecond * (m_MoveType == MoveType::Move ? MatchTimeScale::SpeedScale() : 1);
    Object().SetPosition(Math::MoveTowards(position, m_TargetPosition, speed * Time::Delta()));
}

// The hero hears the board's taps on its own turns only; the others are not for it, and pass unremarked.
void EntityMovement::OnHexTapped(SceneObject& hexObject) {
    if (!Find<MatchState>()->IsTurnOf(m_Entity->GetId()))
        return;
    if (const Hex* hex = Find<HexMapCreator>()->GetHex(hexObject))
        SetPosition(*hex);
}

void EntityMovement::SetPosition(const Hex& destination) {
    const Ref<MatchState> match = Find<MatchState>();
    if (IsRequestingPathJob() || m_IsMoving) {
        Log::Info("[EntityMovement] OnHexTapped: already requested!");
        return;
    }
    // Once its turn is ending the fighter already holds the MP of its next turn, and a dying one would take its new
    // tile with it.
    if (!match->IsTurnOf(m_Entity->GetId()) || match->IsTurnChanging() || !m_Entity->IsAlive()) {
        Log::Warning("[EntityMovement] OnHexTapped: Not my turn!");
        return;
    }
    if (!HasArrived())
        return;

    const auto onFinished = [this](const std::vector<Hex*>& path) {
        OnPathFound({path.begin() + (path.empty() ? 0 : 1), path.end()});
    };
    m_PathFindJob.Begin(Find<HexMapCreator>()->GetHexMap(), m_Entity->GetMaxMP(), *m_Entity->GetHex(), destination,
                        {this, onFinished});
}

void EntityMovement::OnPathFound(std::deque<Hex*> steps) {
    m_HexPath = std::move(steps);
    Start(WalkRoutine());
}

Routine EntityMovement::WalkRoutine() {
    SetMoveState(true);
    for (int step = 0; !m_HexPath.empty() && m_Entity->IsAlive(); ++step) {
        Hex* next = m_HexPath.front();
        if (m_Entity->GetCurrentMP() <= 0 || !CanStepOn(*next, m_Entity->GetCurrentMP()))
            break;
        m_HexPath.pop_front();

        m_Entity->IncreaseMP(-next->GetMPCost());
        Rotate(*m_Entity->GetHex(), *next);
        m_Entity->SetHex(next);
        OnMoved.Raise(*next, *m_Entity);
        // Whatever lay on the tile may have sent the fighter elsewhere.
        if (!m_IsMoving)
            co_return;
        co_await ShowStep(next, step);
    }
    SetMoveState(false);
}

// Never onto a tile that another fighter holds, whatever the MP: two fighters would share it, and the first to leave
// would free it under the other.
bool EntityMovement::CanStepOn(const Hex& hex, int movePoints) {
    return hex.IsFree() && hex.GetMPCost() <= movePoints;
}

Routine EntityMovement::ShowStep(const Hex* to, int stepNumber) {
    FootstepsAudio::Play(stepNumber);
    SendFigureTo(Find<HexMapCreator>()->GetCenterPosition(*to), MoveType::Move);
    co_await Until([this] { return HasArrived(); });
}

void EntityMovement::SendFigureTo(Vec2 position, MoveType type) {
    m_TargetPosition = position;
    m_MoveType = type;
    if (type == MoveType::Teleport)
        Get<EntityFigure>()->Play(FigureMotion::Teleport);
}

void EntityMovement::SetPosition(Vec2 position, MoveType type) {
    StopAllRoutines();
    ResetPath();
    SendFigureTo(position, type);
    OnMoved.Raise(*m_Entity->GetHex(), *m_Entity);
    if (type == MoveType::Teleport)
        OnWeTeleported.Raise();
    SetMoveState(false);
}

void EntityMovement::TeleportTo(Hex& hex) {
    m_Entity->SetHex(&hex);
    SetPosition(Find<HexMapCreator>()->GetCenterPosition(hex), MoveType::Teleport);
}

void EntityMovement::SetMoveState(bool moving) {
    ShowMoveState(moving);
    OnMoveChanged.Raise(moving);
}

void EntityMovement::ShowMoveState(bool moving) {
    m_IsMoving = moving;
    Get<EntityFigure>()->SetWalking(moving);
}

void EntityMovement::ResetPath() {
    m_PathFindJob.Cancel();
    m_HexPath.clear();
}

bool EntityMovement::HasArrived() const {
    return (Object().Position() - m_TargetPosition).Length() < PositionOffset;
}

void EntityMovement::Rotate(const Hex& from, const Hex& to) {
    if (!Get<EntityFigure>()) {
        Log::Warning("[EntityMovement] Rotate, skin object null");
        return;
    }
    const Ref<HexMapCreator> board = Find<HexMapCreator>();
    if (&from != &to)
        Face(board->GetCenterPosition(to).X > board->GetCenterPosition(from).X);
}

void EntityMovement::SetSpawnRotation() {
    if (!Get<EntityFigure>())
        Log::Warning("[EntityMovement] [WARNING] SetSpawnRotation, skin object null");
    else if (const Hex* hex = m_Entity->GetHex())
        Face(hex->GetColumn() <= Find<HexMapCreator>()->GetHexMap().Columns() / 2);
    else
        Log::Warning("[EntityMovement] [WARNING] SetSpawnRotation hex is null");
}

void EntityMovement::Face(bool right) {
    m_IsFacingRight = right;
    Get<EntityFigure>()->SetFacingRight(right);
}
