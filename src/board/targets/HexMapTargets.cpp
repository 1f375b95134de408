/*
 * Answers who or what a cast reaches, and whom an entity should aim at. The cast queries gather
 * ids hex by hex and merge them without repeats, and the aiming queries filter the living by their
 * type relative to the requester and take the lowest by some measure. Both rest on
 * GetTargetEntities, and the state objects found in OnCreate must be there before any query but
 * GetDistance.
 */
#include "board/targets/HexMapTargets.h"

#include "board/grid/FirstLowest.h"
#include "board/state/HexMapState.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Ranges.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityHitpoints.h"
#include "match/referee/MatchState.h"
#include "skills/ScriptableSkill.h"
#include "skills/casting/MatchSkillHelper.h"

namespace {

// An empty id stands for no target, so callers can pass on a lookup's result without testing it.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!id.empty() && !Contains(ids, id))
        ids.push_back(id);
}

std::string GetTargetId(const ScriptableSkill& skill, const SceneObject& target, const Hex& targetHex,
                        const IEntity& caster) {
    // A skill that affects tiles names the tile even when the target is a fighter standing on it.
    if (skill.HasAffectedTarget(TargetType::Tile))
        return targetHex.GetID();
    // The target may be a bare tile, which has no entity and so gives an empty id here.
    const Ref<IEntity> entity = target.Get<IEntity>();
    return entity && skill.HasAffectedTarget(entity->GetTargetType(caster)) ? std::to_string(entity->GetId()) : "";
}

} // namespace

void HexMapTargets::OnCreate() {
    m_HexMapState = Find<HexMapState>();
    m_MatchState = Find<MatchState>();
}

int HexMapTargets::GetDistance(const IEntity& requester, const IEntity& target) const {
    return Hex::GetDistance(*requester.GetHex(), *target.GetHex());
}

std::string HexMapTargets::GetTargetOfTypeOnHex(const Hex& hex, TargetType type, const IEntity& requester) const {
    // Any hex answers to Tile, but only an object hex answers to Object by its own id. Otherwise
    // the search goes on among the entities of that type.
    if (type == TargetType::Tile || (type == TargetType::Object && hex.IsObject()))
        return hex.GetID();
    for (const Ref<IEntity>& entity : GetTargetEntities(requester, type)) {
        if (entity->IsOnHex(hex))
            return std::to_string(entity->GetId());
    }
    return {};
}

std::vector<std::string> HexMapTargets::GetAffectedTargetIds(const SceneObject& target, const ScriptableSkill& skill,
                                                             const IEntity& caster) const {
    // The skill's own ids are taken as they come; only the ids added after them are checked for
    // repeats.
    std::vector<std::string> ids = skill.GetCustomTargetIds(caster.Object());
    const Hex* targetHex = MatchSkillHelper::GetTargetHex(target);
    // Without a hex there is neither a main target nor an area, and the skill's own targets are
    // the whole answer.
    if (!targetHex)
        return ids;
    AddOnce(ids, GetTargetId(skill, target, *targetHex, caster));
    // The ids found so far are passed as the ignored ones, so the plain copy cannot add any of
    // them twice.
    if (skill.AoeRange != 0)
        std::ranges::copy(GetAffectedAoETargets(skill, caster, *targetHex, skill.AoeRange, ids), back_inserter(ids));
    return ids;
}

std::vector<std::string> HexMapTargets::GetAffectedAoETargets(const ScriptableSkill& skill, const IEntity& caster,
                                                              const Hex& targetHex, int aoeRange,
                                                              const std::vector<std::string>& ignoredIds) const {
    // A skill that lists no affected types spreads to the types it can be cast at.
    const std::vector<TargetType>& types =
        skill.AffectedTargets.empty() ? skill.CastableTargets : skill.AffectedTargets;
    std::vector<std::string> ids;
    for (const Hex* hex : m_HexMapState->GetHexesInDistance(targetHex, aoeRange)) {
        // One hex may give several ids: with Tile and Enemy, both its own and that of an enemy on
        // it. With Tile and Object, an object hex gives the same id twice, and AddOnce keeps one.
        for (const TargetType type : types)
            AddOnce(ids, GetTargetOfTypeOnHex(*hex, type, caster));
    }
    std::erase_if(ids, [&](const std::string& id) { return Contains(ignoredIds, id); });
    return ids;
}

std::vector<std::string> HexMapTargets::GetAffectedObjects(const Hex& targetHex, const ScriptableSkill& skill) const {
    std::vector<std::string> ids;
    // The target hex is added first so that it leads the list whatever the order of the area, and
    // AddOnce drops it when the area brings it up again.
    if (targetHex.IsObject())
        ids.push_back(targetHex.GetID());
    for (const Hex* hex : m_HexMapState->GetHexesInDistance(targetHex, skill.AoeRange)) {
        if (hex->IsObject())
            AddOnce(ids, hex->GetID());
    }
    return ids;
}

std::vector<Ref<IEntity>> HexMapTargets::GetTargetEntities(const IEntity& requester, TargetType type) const {
    // The list is this method's own, so the erasing does not touch the match's. What remains keeps
    // its order, on which the tie rule of the choosers depends.
    std::vector<Ref<IEntity>> entities = m_MatchState->GetAliveEntities();
    std::erase_if(entities, [&](const Ref<IEntity>& entity) { return entity->GetTargetType(requester) != type; });
    return entities;
}

Ref<IEntity> HexMapTargets::GetClosestEntity(const IEntity& requester, TargetType type) const {
    // The requester is not left out by name: it takes part if its type relative to itself is the
    // one asked for.
    const Ref<IEntity> closest = FirstLowest(GetTargetEntities(requester, type),
                                             [&](const IEntity& entity) { return GetDistance(requester, entity); });
    if (!closest)
        Log::Info("[HexMapTargets] No target {} found", EnumName(type));
    return closest;
}

Ref<IEntity> HexMapTargets::GetTargetEntityOfType(const IEntity& requester, TargetType type,
                                                  TargetEntityState state) const {
    // FirstLowest looks for a minimum, so the losses are negated to find the greatest: 5 and 20
    // become -5 and -20, and the entity that lost 20 is chosen.
    const int sign = state == TargetEntityState::HighestHPLoss ? -1 : 1;
    const Ref<IEntity> chosen = FirstLowest(GetTargetEntities(requester, type), [=](const IEntity& entity) {
        return sign * entity.GetHitpoints()->GetLost();
    });
    if (!chosen)
        Log::Info("[HexMapTargets] No targets {} found", EnumName(type));
    return chosen;
}
