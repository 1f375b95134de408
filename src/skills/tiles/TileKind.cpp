/*
 * Wraps a tile id from content in a small value that skills use to lay, count, match and name
 * tiles. The constructor checks the id once against HexDataTypes, and the methods then work from
 * m_Id, leaving changes and counts of the board to HexMapState.
 */
#include "skills/tiles/TileKind.h"

#include "board/grid/Hex.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "engine/content/Content.h"
#include "skills/text/SkillStringUtility.h"

namespace {

// Seconds between one tile's turning and the next.
constexpr float kDealDelay = 0.01f;

} // namespace

TileKind::TileKind(const ContentNode& id) : m_Id(id.As<int>()) {
    // The id -1 skips the lookup. Any other must already be in HexDataTypes when the node is read.
    if (!IsRandom() && !HexDataTypes::Get().FindHexType(m_Id))
        id.Fail("there is no kind of tile with this id");
}

bool TileKind::IsRandom() const {
    return m_Id == HexDataTypes::kRandomPassableId;
}

bool TileKind::IsImpassable() const {
    return HexDataTypes::Get().GetHexType(m_Id).IsImpassable();
}

// A null tile matches no kind.
bool TileKind::IsKindOf(const Hex* hex) const {
    return hex && hex->Data().Id == m_Id;
}

int TileKind::CountOnBoard() const {
    return static_cast<int>(Find<HexMapState>()->GetHexesOfType(m_Id).size());
}

void TileKind::LayOn(const Hex& hex, float delay) const {
    Find<HexMapState>()->SetHexType(hex.GetID(), m_Id, delay);
}

void TileKind::LayAround(const Hex* centre, int radius) const {
    if (!centre)
        return;
    for (const Hex* hex : Find<HexMapState>()->GetHexesInDistance(*centre, radius))
        LayOn(*hex);
}

void TileKind::DealBoard(const std::vector<TileKind>& kinds) {
    std::vector<int> ids;
    for (const TileKind& kind : kinds)
        ids.push_back(kind.m_Id);
    // Without ids there is nothing to choose from, so another call of the map is used, which takes
    // only the delay.
    if (ids.empty())
        Find<HexMapState>()->RandomizeNonMannedHexes(kDealDelay);
    else
        Find<HexMapState>()->RandomizeAllHexes(ids, kDealDelay);
}

std::string TileKind::GetHexString() const {
    return SkillStringUtility::GetKeywordColored(IsRandom() ? "Random" : HexDataTypes::Get().GetHexType(m_Id).Name);
}

std::string TileKind::GetRandomizeString(const std::vector<TileKind>& kinds, bool all) {
    if (kinds.empty())
        return "Randomize all tiles";
    std::string names;
    // The first name gets no comma: Lava and Ice with all set give "Turn all tiles to: Lava, Ice".
    for (const TileKind& kind : kinds)
        names += (names.empty() ? "" : ", ") + kind.GetHexString();
    return (all ? "Turn all tiles to: " : "Turn tile to: ") + names;
}
