/*
 * Turns the state of one fighter into a single hint: the skill button, tile or end-turn button to
 * tap next. The constructor gathers the attacking and self-helping skills once, while AP, MP,
 * cooldown and reach are looked up at each query. With no skill selected, a castable skill comes
 * first, then one that opens a way out, then a step towards the closest enemy, and last the end of
 * the turn. With a skill aimed, the answer is a target tile, or a cancel when there is none.
 */
#include "tutorial/hints/SkillAdvisor.h"

#include "board/paths/HexPathFind.h"
#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "foundation/text/SpriteAssetUtility.h"
#include "match/referee/MatchState.h"
#include "skills/casting/MatchSkillHelper.h"
#include "skills/damage/DamageSkill.h"
#include "skills/heal/HealSkill.h"
#include "skills/launch/ISkillLauncher.h"

#include <fmt/format.h>

namespace {

// Compared with the hitpoints themselves, not with a share of the maximum: at 29 a heal is urgent,
// at 30 it is not.
constexpr int kHealBelowHitpoints = 30;

bool IsAttack(const ScriptableSkill* skill) {
    return skill->HasCastableTarget(TargetType::Enemy);
}

// Being castable on oneself is not enough: a skill that neither damages nor heals is left out of
// the candidates.
bool IsSelfHelp(const ScriptableSkill* skill) {
    return skill->HasCastableTarget(TargetType::Self) && (skill->As<DamageSkill>() || skill->As<HealSkill>());
}

AssistHint EndTurnHint() {
    Log::Info("[MatchSkillAssists] TryLaunchEndTurnAssist");
    return {fmt::format("End your turn to restore {} and {}", SpriteAssetUtility::GetIcon(AssetStatIcon::MP),
                        SpriteAssetUtility::GetIcon(AssetStatIcon::AP))};
}

} // namespace

// The entity and the helper are held by reference, so both must outlive the advisor.
SkillAdvisor::SkillAdvisor(IEntity& entity) : m_Entity(entity), m_Helper(*Find<MatchSkillHelper>()) {
    // A skill that is both comes twice.
    for (const ScriptableSkill* skill : entity.GetSkills()) {
        if (IsAttack(skill))
            m_Candidates.push_back(skill);
        // The repeat changes no advice: a skill seen twice passes the same tests, and the strict
        // cost comparison in GetCastableSkill never replaces it with itself.
        if (IsSelfHelp(skill))
            m_Candidates.push_back(skill);
    }
}

AssistHint SkillAdvisor::Advise() const {
    Log::Info("[MatchSkillAssists] TryLaunchSkillAssist: {}", m_Entity.GetName());
    const ScriptableSkill* skill = GetCastableSkill();
    if (skill || (skill = GetBreakOutSkill()))
        return {fmt::format("Activate the <color=#009ACD>{}</color> skill by tapping on it", skill->Name), skill};

    // A step only helps when some skill has its AP and cooldown in order and lacks nothing but
    // reach. Otherwise the MP would be spent for nothing this turn.
    const bool isWorthMoving = std::ranges::any_of(m_Candidates, [this](auto* other) { return IsReady(*other); });
    if (!isWorthMoving || m_Entity.GetCurrentMP() <= 0)
        return EndTurnHint();
    Log::Info("[MatchSkillAssists] TryLaunchMoveAssist");
    const Ref<IEntity> enemy = Find<HexMapTargets>()->GetClosestEntity(m_Entity, TargetType::Enemy);
    if (!enemy || !enemy->GetHex())
        return EndTurnHint();
    if (const Hex* step = GetStepTowards(*enemy->GetHex()))
        return {.Text = "Your skills can't reach any targets, <color=#00b100>move</color> closer", .Tile = step};
    Log::Info("[MatchSkillAssist] TryLaunchMoveAssist: Already next to enemy");
    return EndTurnHint();
}

AssistHint SkillAdvisor::AdviseTarget(const ScriptableSkill& skill) const {
    Log::Info("[MatchSkillAssists] TryLaunchTargetAssist");
    const Hex* target = m_Helper.GetTargetHexToLaunch(skill, m_Entity);
    // Of the neighbours, the first that the tile can be laid on: pointed at one that refuses it, the tap would do
    // nothing and the hint would never change.
    if (skill.IsTileSkill()) {
        const auto neighbours = Find<HexMapCreator>()->GetHexMap().GetNeighbours(*m_Entity.GetHex());
        const auto found = std::ranges::find_if(neighbours, [&](const Hex* hex) { return skill.CanLandOn(*hex); });
        // This replaces the helper's answer rather than backing it up, so a tile skill with no
        // fitting neighbour ends in the cancel hint.
        target = found == neighbours.end() ? nullptr : *found;
    }
    if (!target) {
        Log::Info("[MatchSkillAssist] TryLaunchTargetAssist: No targets in range of the skill");
        return AdviseCancel(skill);
    }
    return {.Text = fmt::format("Use the <color=#009ACD>{}</color> skill by pressing the target", skill.Name),
            .Tile = target};
}

AssistHint SkillAdvisor::AdviseCancel(const ScriptableSkill& skill) const {
    Log::Info("[MatchSkillAssists] TryLaunchBadSkillAssist");
    // Cancelling pays only if something can follow it, a castable skill or a move. With neither,
    // the hint goes straight to ending the turn.
    if (GetCastableSkill() || m_Entity.GetCurrentMP() > 0)
        return {"The skill can't reach any target(s), click to cancel", &skill};
    Log::Info("[MatchSkillAssist] TryLaunchBadSkillAssist: No castable skill");
    return EndTurnHint();
}

// Says nothing about reach, which is why Advise can use it to find skills that a move might bring
// into play. A cost equal to the current AP passes.
bool SkillAdvisor::IsReady(const ScriptableSkill& skill) const {
    const int lastLaunchRound = m_Entity.GetLauncher()->GetLastLaunchRound(skill.ID);
    return skill.APCost <= m_Entity.GetCurrentAP() &&
           !skill.IsInCooldown(Find<MatchState>()->Round(), lastLaunchRound, true);
}

// An area skill around the caster has to affect at least two targets; a count of one does not make
// it urgent.
bool SkillAdvisor::IsUrgent(const ScriptableSkill& skill) const {
    if (skill.As<HealSkill>() && m_Entity.GetHitpoints()->GetCurrent() < kHealBelowHitpoints)
        return true;
    return skill.HasCastableTarget(TargetType::Self) && skill.AoeRange > 0 &&
           m_Helper.GetAffectedTargets(skill, m_Entity.Object(), m_Entity) > 1;
}

// The first urgent candidate wins at once, even over a costlier attack already found. Otherwise
// the highest AP cost wins and ties keep the earlier skill: of costs 2, 4 and 4, the first 4 is
// returned. A self-castable skill that is not urgent is never picked.
const ScriptableSkill* SkillAdvisor::GetCastableSkill() const {
    const ScriptableSkill* best = nullptr;
    for (const ScriptableSkill* skill : m_Candidates) {
        if (!IsReady(*skill) || !m_Helper.CanLaunch(*skill, m_Entity, false))
            continue;
        if (IsUrgent(*skill))
            return skill;
        if (!skill->HasCastableTarget(TargetType::Self) && (!best || skill->APCost > best->APCost))
            best = skill;
    }
    return best;
}

const ScriptableSkill* SkillAdvisor::GetBreakOutSkill() const {
    if (!m_Helper.AreAllNeighboursImpassable(*m_Entity.GetHex()))
        return nullptr;
    // Searches all the entity's skills, not just the candidates, since a skill that clears a way
    // need not attack or heal.
    const ScriptableSkill* skill = MatchSkillHelper::GetPassableHexSkill(m_Entity.GetSkills());
    return skill && IsReady(*skill) && m_Helper.CanLaunch(*skill, m_Entity, true) ? skill : nullptr;
}

const Hex* SkillAdvisor::GetStepTowards(const Hex& enemy) const {
    if (Hex::GetDistance(*m_Entity.GetHex(), enemy) <= 1)
        return nullptr;
    if (const Hex* step = GetLastAffordableStep(enemy))
        return step;
    // Reached when the path to the enemy gives no first step, for instance because a body stands
    // on it. The walk then aims for a reachable tile nearer the enemy.
    const Hex* closest =
        Find<HexPathFind>()->GetClosestPassableHexToTarget(*m_Entity.GetHex(), enemy, m_Entity.GetCurrentMP());
    return closest ? GetLastAffordableStep(*closest) : nullptr;
}

// Walks the path and pays for each tile, without charging for the one the entity stands on. With 3
// MP and free tiles costing 1, 1 and 2, the rest goes 2, 1, -1, so the second tile is returned. A
// rest of exactly 0 still counts as reached; null means that not even the first step can be made.
const Hex* SkillAdvisor::GetLastAffordableStep(const Hex& destination) const {
    const Hex* last = nullptr;
    int mp = m_Entity.GetCurrentMP();
    for (const Hex* hex : Find<HexPathFind>()->FindPath(m_Entity, *m_Entity.GetHex(), destination)) {
        if (hex == m_Entity.GetHex())
            continue;
        mp -= hex->GetMPCost();
        // The walk stops at the first tile that the MP or a body bars: a finger beyond it would mark a tile that
        // this turn cannot reach.
        if (!hex->IsFree() || mp < 0)
            break;
        last = hex;
    }
    return last;
}
