/*
 * Lays tiles of one kind, read from the content node, on the aimed tile or along a path to it. The
 * kind also decides where the skill may land, and the line variant reuses that test while
 * replacing the launch, the text and the AI's target.
 */
#include "skills/tiles/HexSkill.h"

#include "board/grid/Hex.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "skills/ClassRegistry.h"
#include "skills/text/SkillStringUtility.h"

#include <algorithm>

HexSkill::HexSkill(const ContentNode& node)
    : ScriptableSkill(node), m_Kind(node["HexDataID"]), m_AITileTarget(node.Get("AITileTarget", TileTarget::Ignore)) {
    HexDataID = m_Kind.Id();
}

bool HexSkill::CanLandOn(const Hex& hex) const {
    // A taken tile refuses only impassable kinds, so nobody is walled into their own tile.
    return !hex.IsManned || !LaysImpassableTiles();
}

void HexSkill::OnServerLaunch(const SkillLaunch& launch) const {
    if (const Hex* hex = launch.TargetHex())
        m_Kind.LayOn(*hex);
}

DetailPieces HexSkill::GetDetailsPieces(const IEntity*) const {
    // A random kind is answered before the type lookup. The pieces are a local copy, so the
    // heading inserted below stays out of the type's own list.
    DetailPieces pieces =
        m_Kind.IsRandom() ? DetailPieces{"Random"} : HexDataTypes::Get().GetHexType(HexDataID).GetDetailPieces();
    pieces.insert(pieces.begin(), SkillStringUtility::GetHexSkillInfoString(false));
    return pieces;
}

bool HexSkill::CanAICastSkill(const AITargetData& targetData) const {
    // The AI passes when there is no tile or the tile is already of this kind.
    return targetData.TargetHex && !m_Kind.IsKindOf(targetData.TargetHex);
}

TileTarget HexSkill::GetAITileTarget(const AITargetData& targetData) const {
    // Only Self changes, and only for a support AI; other settings pass through.
    return m_AITileTarget == TileTarget::Self && targetData.IsSupportAI ? TileTarget::Ally : m_AITileTarget;
}

namespace {

/// Lays its kind along the line from the caster out to the target.
class HexLineSkill : public HexSkill {
public:
    using HexSkill::HexSkill;

    DetailPieces GetDetailsPieces(const IEntity*) const override {
        return {"Create " + m_Kind.GetHexString() + " path to target"};
    }

    TileTarget GetAITileTarget(const AITargetData&) const override { return TileTarget::Enemy; }

private:
    static constexpr float kDelayPerTile = 0.04f;

    void OnServerLaunch(const SkillLaunch& launch) const override {
        Hex* source = launch.CasterEntity()->GetHex();
        Hex* target = launch.TargetHex();
        if (!source || !target)
            return;
        std::vector<Hex*> path = Find<HexMapState>()->GetCastPath(*source, *target);
        // Delays grow in loop order, so the reversal decides from which end the tiles appear.
        std::ranges::reverse(path);
        float delay = 0;
        for (const Hex* hex : path) {
            // A skipped tile neither ends the line nor adds delay: with the middle of three left
            // out, the others get 0 and 0.04.
            if (!CanLandOn(*hex))
                continue;
            DoTargetEffect({launch.Caster, Find<HexMapCreator>()->GetHexGO(hex)}, true);
            m_Kind.LayOn(*hex, delay);
            delay += kDelayPerTile;
        }
    }
};

} // namespace

REGISTER_SKILL(HexSkill);
REGISTER_SKILL(HexLineSkill);
