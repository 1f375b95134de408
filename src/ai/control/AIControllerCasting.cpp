// The blocks of `AIController` that choose and cast skills.
#include "ai/control/AIController.h"

#include "ai/control/AIHelper.h"
#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/launch/ISkillLauncher.h"

namespace {

// Ends the turn of a fighter whose skill costs nothing and never cools down.
constexpr int kMaxPasses = 20;

// Gathered anew for each question, since casts and walks change which tiles are manned. Without a
// target both `TargetEntity` and `TargetHex` are null, and the skill is still asked.
AITargetData Consider(IEntity& caster, IEntity* target, const HexMapState& board) {
    const std::vector<Hex*> manned = board.GetMannedHexes();
    return {.MyEntity = &caster,
            .TargetEntity = target,
            .MyHex = caster.GetHex(),
            .TargetHex = target ? target->GetHex() : nullptr,
            .MannedHexes = {manned.begin(), manned.end()},
            .IsSupportAI = AIController::IsSupportAI(&caster)};
}

} // namespace

// Works on its own copy, so the list in the fighter's template stays whole for the casts after the
// walk. The order of the entries that remain is kept.
AISkillList AIController::GetEarlySkills(AISkillList skills) {
    std::erase_if(skills, std::not_fn(&AISkillData::CastBeforeMoving));
    return skills;
}

// A cost equal to the AP left is affordable: with 30 AP a skill of 30 is ready and one of 31 is
// not.
bool AIController::IsReady(const ScriptableSkill& skill) const {
    return m_Entity->IsAlive() && skill.APCost <= m_Entity->GetCurrentAP() &&
           !m_Entity->GetLauncher()->IsInCooldown(skill);
}

bool AIController::IsAnyAvailableSkill(const AISkillList& skills) const {
    return std::ranges::any_of(skills, [this](const AISkillData& entry) { return IsReady(*entry.Skill); });
}

// Both forms of `CastRoutine` launch through here, so an override redirects the casts of all the
// blocks at once.
void AIController::CastSkill(const ScriptableSkill& skill, SceneObject& target) {
    m_Entity->GetLauncher()->LaunchSkill(skill, target);
}

Routine AIController::WaitForActions() {
    if (!m_MatchState->AreActionsEmpty())
        co_await m_MatchState->ActionsFinished();
}

Routine AIController::CastAllActiveRoutine(AISkillList skills) {
    co_await WaitForActions();
    m_TryCastAgain = true;
    // Each pass lowers the flag as it starts, and `CastRoutine` raises it again once it has a
    // target. If a skill of 40 is cast from 100 AP and pays its cost, two passes cast it, the
    // third finds 20 AP and leaves the flag down, and the loop ends.
    for (int pass = 0; pass < kMaxPasses && std::exchange(m_TryCastAgain, false); ++pass) {
        for (const AISkillData& entry : skills) {
            if (!entry.Skill->GetAISkillProperties().IsAISkill)
                continue;
            co_await CastRoutine(entry.Skill);
            // The next entry is judged by the board as this cast has left it, not while its
            // actions are still running.
            co_await WaitForActions();
        }
    }
}

Routine AIController::CastRoutine(const ScriptableSkill* skill) {
    if (!IsReady(*skill))
        co_return;
    const Ref<SceneObject> target = skill->IsTileSkill() ? GetHexTarget(*skill) : GetEntityTarget(*skill);
    if (!target) {
        Log::Info("[AIController] CastRoutine: No target found");
        co_return;
    }
    // Only this form asks for another pass; the one that is given a target leaves the flag alone.
    m_TryCastAgain = true;
    co_await CastRoutine(skill, target);
}

Routine AIController::CastRoutine(const ScriptableSkill* skill, Ref<SceneObject> target) {
    // Checked here too because some callers bring their own target and come straight to this form.
    if (!target || !IsReady(*skill))
        co_return;
    CastSkill(*skill, *target);
    co_await Seconds(AIHelper::CastWaitTime);
}

Routine AIController::CastAntiBlockRoutine(const ScriptableSkill* hexSkill) {
    if (!hexSkill || !m_PathToTargetBlocked || !m_TargetEntity || !m_Entity->IsAlive())
        co_return;
    const Hex* obstacle =
        m_MapState->GetBestImpassableHex(hexSkill->GetRange(*m_Entity), MyHex(), *m_TargetEntity->GetHex());
    co_await CastRoutine(hexSkill, m_MapCreator->GetHexGO(obstacle));
    // The moving blocks go by the stored path and flag. Left as they were, they would still treat
    // the way as blocked after the obstacle is gone.
    RefreshPathToTarget();
}

Ref<SceneObject> AIController::GetHexTarget(const ScriptableSkill& skill) const {
    const Ref<IEntity> enemy = m_Targets->GetClosestEntity(*m_Entity, TargetType::Enemy);
    // The enemy may be null here; whether the skill is worth casting without one is left to
    // `CanAICastSkill`.
    const AITargetData situation = Consider(*m_Entity, enemy.Get(), *m_MapState);
    if (!skill.CanAICastSkill(situation))
        return nullptr;
    return m_MapCreator->GetHexGO(
        m_MapState->GetTerramorphTargetHex(skill.GetAITileTarget(situation), *m_Entity, skill));
}

Ref<SceneObject> AIController::GetEntityTarget(const ScriptableSkill& skill) const {
    const bool isSupport = IsSupportAI(m_Entity.Get());
    // The order of the types is the priority: every target of the first type is tried before any
    // of the second, and the first that passes both tests is taken.
    for (const TargetType type : skill.GetAICastableTargets(*m_Entity, m_TargetEntity.Get(), isSupport)) {
        for (const Ref<IEntity>& target : m_Targets->GetTargetEntities(*m_Entity, type)) {
            if (CanBeCastedTo(skill, *target->GetHex()) &&
                skill.CanAICastSkill(Consider(*m_Entity, target.Get(), *m_MapState)))
                return &target->Object();
        }
    }
    return nullptr;
}

// A skill with an `AoeRange` of 0 or less needs only to reach the tile. One with an area must also
// affect somebody from there, or it would be spent on empty ground.
bool AIController::CanBeCastedTo(const ScriptableSkill& skill, Hex& targetHex) const {
    return Find<MatchSkillHelper>()->CouldLaunchTo(skill, MyHex(), targetHex, *m_Entity) &&
           (skill.AoeRange <= 0 ||
            !m_Targets->GetAffectedAoETargets(skill, *m_Entity, targetHex, skill.AoeRange).empty());
}
