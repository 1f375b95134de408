/*
 * Answers questions about where a unit can walk: whole paths, free tiles within a range, and the
 * best tile to stop on. Searches run at once on the calling thread, unlike those of the board
 * jobs. The map and its state come from two components found in OnCreate, so the members that use
 * them work only after it. Several methods take a path from FindPath and narrow it by movement
 * points, by danger or by the first tile that is not free.
 */
#include "board/paths/HexPathFind.h"

#include "board/grid/FirstLowest.h"
#include "board/paths/QPath.h"
#include "board/state/HexMapState.h"
#include "board/tiles/HexDataTypes.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"

#include <functional>

namespace {

// Only a path through a manned tile costs more.
constexpr int kDearestOpenPath = 90;

// The tile's present danger; GetSaferPassableHexesInRange compares the next round's instead.
int DangerOf(const Hex& hex) {
    return hex.Data().Danger;
}

/// The tiles of `path` that `mp` pay for and that can be stood on, farthest first.
std::vector<Hex*> GetMovableHexes(const std::vector<Hex*>& path, int mp) {
    // Reversed so that the farthest tile comes first; the costs are still counted along the
    // original path.
    std::vector<Hex*> hexes(path.rbegin(), path.rend());
    std::erase_if(hexes,
                  [&](const Hex* hex) { return !hex->IsFree() || HexPathFind::GetPathMoveCost(path, *hex) > mp; });
    return hexes;
}

} // namespace

void HexPathFind::OnCreate() {
    m_MapCreator = Find<HexMapCreator>();
    m_MapState = Find<HexMapState>();
}

const HexMap& HexPathFind::Map() const {
    return m_MapCreator->GetHexMap();
}

std::vector<Hex*> HexPathFind::FindPath(const IEntity& unit, const Hex& source, const Hex& dest) const {
    // Searches with the unit's maximum points, not with those it has left.
    QPath search(Map(), unit.GetMaxMP(), source);
    search.Search();
    return search.GetPathTo(Map(), dest);
}

std::vector<Hex*> HexPathFind::GetPassableHexes() const {
    return m_MapState->GetPassableHexes();
}

std::vector<Hex*> HexPathFind::GetPassableHexes(std::vector<Hex*> seed) {
    std::erase_if(seed, std::not_fn(&Hex::IsFree));
    return seed;
}

// The range is the distance between tiles, not the cost of walking, so a listed tile may have no
// way to it. The source itself is listed when it is free.
std::vector<Hex*> HexPathFind::GetPassableHexesInRange(int range, const Hex& source) const {
    return Map().GetHexes([&](const Hex& hex) { return hex.IsFree() && Hex::GetDistance(source, hex) <= range; });
}

std::vector<Hex*> HexPathFind::GetSaferPassableHexesInRange(int range, const Hex& source) const {
    const int danger = m_MapState->GetNextRoundDangerIndex(source);
    std::vector<Hex*> hexes = GetPassableHexesInRange(range, source);
    // Only strictly lower danger stays: from a source at 3, a tile at 2 is kept and one at 3 is
    // dropped, as is the source itself.
    std::erase_if(hexes, [&](const Hex* hex) { return m_MapState->GetNextRoundDangerIndex(*hex) >= danger; });
    return hexes;
}

std::vector<Hex*> HexPathFind::GetNonMannedBaseHexes(const std::vector<std::string>& reservedHexes) const {
    return Map().GetHexes([&](const Hex& hex) {
        return !hex.IsManned && hex.Data().Id == HexDataTypes::BaseHexId &&
               std::ranges::count(reservedHexes, hex.GetID()) == 0;
    });
}

int HexPathFind::GetPathMoveCost(const std::vector<Hex*>& path, const Hex& end, int max) {
    return QPath::GetPathMoveCost(path, end, max, &Hex::GetMPCost);
}

bool HexPathFind::IsPathBlocked(const Hex& source, const Hex& dest, int moveCost) {
    // A cost of 0 means no way only when the tiles are more than one step apart. A cost of 90
    // still passes, 91 is blocked.
    return (moveCost == 0 && Hex::GetDistance(source, dest) > 1) || moveCost > kDearestOpenPath;
}

std::vector<Hex*> HexPathFind::GetPassablePath(std::vector<Hex*> path, const Hex& source) {
    // The unit's own tile must go first, or the cut below could end the path right there.
    if (source.IsManned)
        std::erase(path, &source);
    // Cuts from the first tile that is not free, even if free ones follow: of A, B, C with B
    // taken, only A is left.
    path.erase(std::ranges::find_if_not(path, &Hex::IsFree), path.end());
    return path;
}

Hex* HexPathFind::GetFarthestMovableHexInPath(const std::vector<Hex*>& path, const Hex& target, int mp) const {
    // Without a path the answer is a tile beside the target, and `mp` plays no part.
    if (path.empty())
        return GetLeastDangerousNeighbourHex(nullptr, target);
    const std::vector<Hex*> hexes = GetMovableHexes(path, mp);
    return hexes.empty() ? nullptr : hexes.front();
}

Hex* HexPathFind::GetSafestMovableHexInPath(const std::vector<Hex*>& path, const Hex& target, int mp) const {
    // A path of one tile leads nowhere, so it is treated like an empty one.
    return path.size() < 2 ? GetLeastDangerousNeighbourHex(nullptr, target)
                           : FirstLowest(GetMovableHexes(path, mp), DangerOf);
}

Hex* HexPathFind::GetLeastDangerousNeighbourHex(Hex* current, const Hex& target) const {
    Hex* best = current;
    for (Hex* neighbour : Map().GetPassableNeighbours(target)) {
        if (current && Hex::GetDistance(*neighbour, target) > Hex::GetDistance(*current, target))
            continue;
        // The strict comparison keeps `current`, or the earlier neighbour, when the danger is
        // equal. The result is null only when `current` is null and the target has no passable
        // neighbour.
        if (!best || DangerOf(*neighbour) < DangerOf(*best))
            best = neighbour;
    }
    return best;
}

Hex* HexPathFind::GetClosestPassableHexToTarget(Hex& source, const Hex& target, int maxDistance) const {
    Hex* current = &source;
    // Each step must come nearer to the target than `best`, so the walk ends, but it does not go
    // round an obstacle. From a distance of 4 with neighbours at 4, 3 and 3, the first at 3 is
    // taken.
    for (int best = Hex::GetDistance(target, source);;) {
        Hex* next = nullptr;
        for (Hex* neighbour : Map().GetPassableNeighbours(*current)) {
            if (Hex::GetDistance(*neighbour, target) >= best)
                continue;
            best = Hex::GetDistance(*neighbour, target);
            next = neighbour;
            if (Hex::GetDistance(source, *neighbour) >= maxDistance)
                break;
        }
        if (!next)
            return current;
        current = next;
    }
}
