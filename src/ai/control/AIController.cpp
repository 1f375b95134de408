/*
 * Plays one fighter's turn whenever the turn passes to it. The handler stops what still runs,
 * chooses a target and a path, and starts a routine that lets the board settle, runs the
 * personality's `MyTurnRoutine` and hands the turn on. Target, path and blocked flag are shared
 * state: the casting and moving blocks read them for the rest of the turn.
 */
#include "ai/control/AIController.h"

#include "ai/control/AIHelper.h"
#include "ai/personalities/AISupportive.h"
#include "board/paths/HexPathFind.h"
#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"
#include "match/referee/MatchState.h"
#include "skills/SkillEnums.h"

bool AIController::IsSupportAI(const IEntity* entity) {
    return entity && entity->Get<AISupportive>();
}

void AIController::OnCreate() {
    m_Entity = Get<IEntity>();
    m_MatchState = Find<MatchState>();
    m_MapCreator = Find<HexMapCreator>();
    m_MapState = Find<HexMapState>();
    m_Targets = Find<HexMapTargets>();
    m_HexPathFind = Find<HexPathFind>();
    m_MatchState->OnTurnChanged.Subscribe(this, &AIController::OnTurnChanged);
    m_MatchState->OnMatchEnded.Subscribe(this, &AIController::StopAllRoutines);
}

void AIController::OnTurnChanged(int onTurnId) {
    // Comes before the id check, so that a routine left from an earlier turn cannot act, or end
    // the turn, during another fighter's.
    StopAllRoutines();
    if (onTurnId != m_Entity->GetId())
        return;
    m_MapState->RefreshHexMannedStates();
    if (!IsControllerHandler())
        return;
    // Done even when `IsPlaying` is false: `StartTurn` chooses no target or path, so auto-play
    // switched on in mid-turn relies on these.
    RefreshPathToTarget();
    if (IsPlaying())
        StartTurn();
}

void AIController::StartTurn() {
    Start(TurnRoutine());
}

Routine AIController::TurnRoutine() {
    co_await Seconds(AIHelper::TurnWaitTime);
    co_await Until([this] { return !m_Entity->GetMovement()->IsMoving() && m_MatchState->AreActionsEmpty(); });
    if (m_Entity->IsAlive())
        co_await MyTurnRoutine();
    co_await NextFrame();
    // The referee itself hands on the turn of the dead.
    if (m_Entity->IsAlive() && Object().IsActive())
        m_MatchState->SetNextTurn();
}

Ref<IEntity> AIController::ChooseTarget() const {
    return m_Targets->GetClosestEntity(*m_Entity, TargetType::Enemy);
}

void AIController::RefreshPathToTarget() {
    m_PathToTarget.clear();
    m_TargetEntity = ChooseTarget();
    if (!m_TargetEntity)
        return;
    const Hex& targetHex = *m_TargetEntity->GetHex();
    m_PathToTarget = m_HexPathFind->FindPath(*m_Entity, MyHex(), targetHex);
    // The cost runs to the tile before the target's: on a path A, B, C, D it is taken up to C.
    // Paths of two tiles or fewer, the empty one included, count as 0.
    const bool hasSteps = m_PathToTarget.size() > 2;
    const int cost = hasSteps ? HexPathFind::GetPathMoveCost(m_PathToTarget, *m_PathToTarget.end()[-2]) : 0;
    m_PathToTargetBlocked = HexPathFind::IsPathBlocked(MyHex(), targetHex, cost);
}

Routine AIController::AttackRoutine(AISkillList skills) {
    co_await CastAllActiveRoutine(GetEarlySkills(skills));
    // Asks only for AP and cooldown, not for a target, so a skill that is merely out of reach
    // still brings the fighter closer.
    if (IsAnyAvailableSkill(skills)) {
        co_await MoveToTargetRoutine();
        co_await CastAllActiveRoutine(skills);
    }
    co_await MoveToSafetyRoutine();
}

Hex& AIController::MyHex() const {
    return *m_Entity->GetHex();
}
