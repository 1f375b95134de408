/*
 * Splits the question of a legal cast in two: GetCastableTargetTypeOnHex looks at what is on the
 * hex, and CouldLaunchTo at range, sight and landing room. CanLaunchTo, CanLaunch and CouldLaunch
 * join both halves for one target, for the whole board and for the nearest entity. Nothing is
 * stored here, so each answer reflects the board and the caster at the time of the call.
 */
#include "skills/casting/MatchSkillHelper.h"

#include "board/state/HexMapState.h"
#include "board/targets/HexMapTargets.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "match/objects/MatchObjects.h"
#include "match/ores/MatchOres.h"
#include "skills/tiles/HexSkill.h"

#include <algorithm>

namespace {

const HexMap& Board() {
    return Find<HexMapCreator>()->GetHexMap();
}

bool HoldsOreOrObject(const Hex& hex) {
    // Settles most hexes without the two lookups below. Either component may be absent from a
    // match, hence the null tests.
    if (!hex.IsObject())
        return false;
    const Ref<MatchOres> ores = Find<MatchOres>();
    const Ref<MatchObjects> objects = Find<MatchObjects>();
    return (ores && ores->IsOreTile(hex.GetID())) || (objects && objects->IsObjectTile(hex.GetID()));
}

} // namespace

TargetType MatchSkillHelper::GetCastableTargetTypeOnHex(const ScriptableSkill& skill, const Hex& hex,
                                                        const IEntity& caster) const {
    // A tile skill accepts the hex whatever stands on it, so this comes before the search for an
    // entity.
    if (skill.IsTileSkill())
        return TargetType::Tile;
    // An entity on the hex decides alone. If the skill can't be cast on its type, the answer is
    // None, and ores or objects are not considered.
    if (const Ref<IEntity> entity = Find<HexMapState>()->GetEntityOnHex(hex.GetID())) {
        const TargetType type = entity->GetTargetType(caster);
        return skill.HasCastableTarget(type) ? type : TargetType::None;
    }
    return HoldsOreOrObject(hex) && MatchObjects::CanBeCastedToObject(skill) ? TargetType::Object : TargetType::None;
}

bool MatchSkillHelper::CouldLaunchTo(const ScriptableSkill& skill, const Hex& sourceHex, const Hex& targetHex,
                                     const IEntity& caster) const {
    // Range comes from the caster's stats, but distance is measured from sourceHex, which lets a
    // caller test a tile the caster has not reached yet. Sight matters only for skills with
    // UseFoW.
    return HexMapState::IsSkillInRange(skill, sourceHex, targetHex, skill.GetRangeInt(caster)) &&
           !(skill.UseFoW && Find<HexMapState>()->IsBlocked(sourceHex, targetHex)) && skill.CanLandOn(targetHex);
}

bool MatchSkillHelper::CanLaunchTo(const ScriptableSkill& skill, const SceneObject& target,
                                   const IEntity& caster) const {
    const Hex* hex = GetTargetHex(target);
    // Both hexes are tested before anything dereferences them, so a target off the board or a
    // caster without a hex gives false.
    return hex && caster.GetHex() && GetCastableTargetTypeOnHex(skill, *hex, caster) != TargetType::None &&
           CouldLaunchTo(skill, *caster.GetHex(), *hex, caster);
}

bool MatchSkillHelper::CanLaunch(const ScriptableSkill& skill, const IEntity& caster, bool allowOres) const {
    return caster.GetHex() && std::ranges::any_of(Board().GetHexes(), [&](const Hex* hex) {
               const TargetType type = GetCastableTargetTypeOnHex(skill, *hex, caster);
               // With allowOres false, a board where the skill reaches nothing but ores or objects
               // gives false.
               return type != TargetType::None && (allowOres || type != TargetType::Object) &&
                      CouldLaunchTo(skill, *caster.GetHex(), *hex, caster);
           });
}

// Considers only hexes with an entity on them, so ores, objects and empty tiles are never
// returned. The caster's own hex can be the result when the skill can be cast on Self.
Hex* MatchSkillHelper::CouldLaunch(const ScriptableSkill& skill, const Hex& sourceHex, const IEntity& caster) const {
    Hex* nearest = nullptr;
    for (Hex* hex : Board().GetHexes()) {
        // The comparison is strict, so among equals the first in board order wins: distances 3, 2,
        // 2 give the second hex. Testing it first spares farther hexes the costlier checks.
        const bool isNearer = !nearest || Hex::GetDistance(sourceHex, *hex) < Hex::GetDistance(sourceHex, *nearest);
        if (isNearer && hex->IsManned && Find<HexMapState>()->GetEntityOnHex(hex->GetID()) &&
            GetCastableTargetTypeOnHex(skill, *hex, caster) != TargetType::None &&
            CouldLaunchTo(skill, sourceHex, *hex, caster))
            nearest = hex;
    }
    return nearest;
}

Hex* MatchSkillHelper::GetTargetHexToLaunch(const ScriptableSkill& skill, const IEntity& caster) const {
    // A tile skill is aimed at ground, for which the nearest entity is no answer.
    return skill.IsTileSkill() || !caster.GetHex() ? nullptr : CouldLaunch(skill, *caster.GetHex(), caster);
}

int MatchSkillHelper::GetAffectedTargets(const ScriptableSkill& skill, SceneObject& mainTarget, IEntity& caster) const {
    return static_cast<int>(Find<HexMapTargets>()->GetAffectedTargetIds(mainTarget, skill, caster).size());
}

bool MatchSkillHelper::AreAllNeighboursImpassable(const Hex& sourceHex) const {
    return Board().GetPassableNeighbours(sourceHex).empty();
}

Hex* MatchSkillHelper::GetTargetHex(const SceneObject& target) {
    return HexOf(target);
}

bool MatchSkillHelper::IsHexInAoERange(int aoeRange, const Hex& targetHex, const Hex& casterHex) {
    // The limit is inclusive: a range of 1 takes in the neighbours, and a range of 0 the caster's
    // hex alone.
    return Hex::GetDistance(casterHex, targetHex) <= aoeRange;
}

const ScriptableSkill* MatchSkillHelper::GetPassableHexSkill(std::span<const ScriptableSkill* const> skills) {
    const auto found = std::ranges::find_if(skills, [](const ScriptableSkill* skill) {
        // The cast gives null for a skill that is no HexSkill, and such a skill is passed over.
        const HexSkill* tileSkill = skill->As<HexSkill>();
        return tileSkill && !tileSkill->LaysImpassableTiles();
    });
    return found == skills.end() ? nullptr : *found;
}
