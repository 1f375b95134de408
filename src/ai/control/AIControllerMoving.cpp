// The blocks of `AIController` that choose where to stand and walk there.
#include "ai/control/AIController.h"

#include "ai/control/AIHelper.h"
#include "board/paths/HexPathFind.h"
#include "board/tiles/HexDataType.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"

namespace {

constexpr int kFarthestRetreat = 3;

} // namespace

Routine AIController::MoveToTargetRoutine() {
    // The target may have fallen to the casts before; the path and whether it is blocked stay those of the turn.
    m_TargetEntity = ChooseTarget();
    return AdvanceRoutine(Advance::Farthest);
}

Routine AIController::MoveToSafestHexRoutine() {
    return AdvanceRoutine(Advance::Safest);
}

Routine AIController::AdvanceRoutine(Advance advance) {
    co_await Seconds(AIHelper::MoveWaitTime);
    if (m_TargetEntity && m_Entity->IsAlive())
        co_await MoveRoutine(ChooseDestination(advance));
}

Hex* AIController::ChooseDestination(Advance advance) const {
    const Hex& targetHex = *m_TargetEntity->GetHex();
    if (m_PathToTargetBlocked)
        return m_HexPathFind->GetClosestPassableHexToTarget(MyHex(), targetHex, m_Entity->GetCurrentMP());

    const std::vector<Hex*> steps = HexPathFind::GetPassablePath(m_PathToTarget, MyHex());
    // The cost of a path leaves out its first tile, which here is already a step. Uncounted, the safest tile would be
    // chosen one step beyond the points, and the walk towards it would end on the danger that it was to avoid.
    const int mpAfterFirstStep = m_Entity->GetCurrentMP() - (steps.empty() ? 0 : steps.front()->GetMPCost());
    return advance == Advance::Safest ? m_HexPathFind->GetSafestMovableHexInPath(steps, targetHex, mpAfterFirstStep)
                                      : m_HexPathFind->GetFarthestMovableHexInPath(steps, targetHex, mpAfterFirstStep);
}

Routine AIController::MoveToSafetyRoutine() {
    const int mp = m_Entity->GetCurrentMP();
    if (mp == 0)
        co_return;
    co_await Seconds(AIHelper::MoveWaitTime);
    if (!m_Entity->IsAlive())
        co_return;
    std::vector<Hex*> refuges = m_HexPathFind->GetSaferPassableHexesInRange(std::min(mp, kFarthestRetreat), MyHex());
    std::ranges::stable_sort(refuges, {}, [](const Hex* hex) { return hex->Data().Danger; });
    for (Hex* refuge : refuges) {
        const std::vector<Hex*> path = m_HexPathFind->FindPath(*m_Entity, MyHex(), *refuge);
        if (!path.empty() && HexPathFind::GetPathMoveCost(path, *refuge) <= mp) {
            co_await MoveRoutine(refuge);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine AIController::MoveToHexRoutine(const Hex* destination) {
    co_await Seconds(AIHelper::MoveWaitTime);
    co_await MoveRoutine(destination);
}

Routine AIController::MoveRoutine(const Hex* destination) {
    if (!destination || !m_Entity->IsAlive())
        co_return;
    const Ref<IEntityMovement> movement = m_Entity->GetMovement();
    movement->SetPosition(*destination);
    co_await While([movement] { return movement->IsRequestingPathJob() || movement->IsMoving(); });
}
