// The questions of `HexMapState` about where to aim and where to flee.
#include "board/state/HexMapState.h"

#include "board/grid/FirstLowest.h"
#include "board/targets/LineOfSight.h"
#include "board/tiles/HexDataType.h"
#include "engine/core/Log.h"
#include "entities/contracts/IEntity.h"
#include "skills/tiles/HexSkill.h"

namespace {

// How much more danger a fleeing fighter accepts for a tile that is farther from its pursuer.
constexpr int kDangerWorthDistance = 40;

// Impassable, empty and ignored targets are dealt with before this is called, so what remains
// after self and ally is the enemy.
TargetType ToTargetType(TileTarget target) {
    if (target == TileTarget::Self)
        return TargetType::Self;
    return target == TileTarget::Ally ? TargetType::Ally : TargetType::Enemy;
}

} // namespace

bool HexMapState::IsBlocked(const Hex& source, const Hex& dest) const {
    return LineOfSight::IsBlocked(Map(), source, dest);
}

bool HexMapState::IsSkillInRange(const ScriptableSkill&, const Hex& source, const Hex& target, int maxRange) {
    return Hex::GetDistance(source, target) <= maxRange;
}

// Walks from the target, each time to the neighbour nearest `source`. For a source 3 tiles away
// the path holds the tiles at distances 3, 2 and 1. The target is added before any test, so the
// path is not empty.
std::vector<Hex*> HexMapState::GetCastPath(Hex& source, Hex& target) const {
    std::vector<Hex*> path;
    Hex* step = &target;
    do {
        path.push_back(step);
        step = FirstLowest(Map().GetNeighbours(*step), [&](const Hex& hex) { return Hex::GetDistance(hex, source); });
    } while (step && step != &source);
    return path;
}

Hex* HexMapState::GetTerramorphTargetHex(TileTarget castTo, const IEntity& caster, const ScriptableSkill& skill) const {
    const HexSkill* hexSkill = skill.As<HexSkill>();
    // The order of the tests matters: an impassable aim accepts a tile that already has the
    // skill's kind, while the aims after it refuse one. `Ignore` fits nothing, which gives null.
    const auto fits = [&](const Hex& hex) {
        if (castTo == TileTarget::Impassable)
            return hex.IsImpassable();
        if (castTo == TileTarget::Ignore || (hexSkill && hexSkill->HexDataID == hex.Data().Id))
            return false;
        if (castTo == TileTarget::Empty || castTo == TileTarget::EmptySafe)
            return hex.IsFree();
        if (!hex.IsManned)
            return false;
        const Ref<IEntity> entity = GetEntityOnHex(hex.GetID());
        if (!entity)
            Log::Info("[HexMapState] GetMannedHexGoInRange, entity null");
        return entity && entity->GetTargetType(caster) == ToTargetType(castTo);
    };
    std::vector<Hex*> hexes = GetHexesInDistance(*caster.GetHex(), skill.GetRangeInt(caster));
    std::erase_if(hexes, [&](const Hex* hex) { return !fits(*hex); });
    // Only `EmptySafe` ranks by danger, so 5 beats 10; for the other aims all fitting tiles tie at
    // 0.
    return FirstLowest(hexes, [=](const Hex& hex) { return castTo == TileTarget::EmptySafe ? hex.Data().Danger : 0; });
}

Hex* HexMapState::GetBestImpassableHex(float range, const Hex& source, const Hex& target) const {
    std::vector<Hex*> hexes = GetHexesInDistance(source, static_cast<int>(range));
    std::erase_if(hexes, std::not_fn(&Hex::IsImpassable));
    // The smaller the detour, the better: with the target 5 tiles away, an obstacle 2 from the
    // source and 3 from the target scores 5 and beats one at 2 and 4.
    return FirstLowest(hexes,
                       [&](const Hex& hex) { return Hex::GetDistance(source, hex) + Hex::GetDistance(hex, target); });
}

Hex* HexMapState::GetHexFartherFromTargetSkill(const IEntity& entity, const IEntity& target, int minMoveDistance,
                                               int range) const {
    std::vector<Hex*> hexes = GetHexesInDistance(*entity.GetHex(), range);
    std::erase_if(hexes, std::not_fn(&Hex::IsFree));
    return GetBestFarthestHex(hexes, entity, target, minMoveDistance);
}

// One pass in which each tile is compared with the best so far, not with the starting tile, so
// accepted danger can add up and the order of `hexes` matters. A full tie goes to the later tile.
// Once the best is out of the threat's sight, only hidden tiles can replace it.
Hex* HexMapState::GetBestFarthestHex(const std::vector<Hex*>& hexes, const IEntity& entity, const IEntity& target,
                                     int minDistance) const {
    const Hex& threat = *target.GetHex();
    Hex* best = entity.GetHex();
    bool isBestHidden = false;
    for (Hex* hex : hexes) {
        const int tilesBetween = Hex::GetDistance(*hex, threat) - 1;
        const int gain = Hex::GetDistance(*hex, threat) - Hex::GetDistance(*best, threat);
        const int addedDanger = GetNextRoundDangerIndex(*hex) - GetNextRoundDangerIndex(*best);
        // A farther tile may be up to 40 more dangerous, an equally far one no more dangerous, and
        // a nearer one must be less dangerous.
        const int acceptedDanger = gain > 0 ? kDangerWorthDistance : gain == 0 ? 0 : -1;
        const bool isHidden = IsBlocked(*hex, threat);
        // `minDistance` works as a cap here: with 2, a tile at distance 4 has 3 tiles between and
        // may be taken, one at distance 5 has 4 and is passed over.
        if (tilesBetween > minDistance + 1 || addedDanger > acceptedDanger || (isBestHidden && !isHidden))
            continue;
        best = hex;
        isBestHidden = isHidden;
    }
    return best;
}
