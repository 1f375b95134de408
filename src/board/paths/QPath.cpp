#include "board/paths/QPath.h"

#include "board/paths/PathfindingPriorityQueue.h"

#include <algorithm>
#include <cmath>

namespace {

// Sums of thirds and sevenths must still count as whole turns.
constexpr float kTurnTolerance = 0.01f;

} // namespace

QPath::QPath(const HexMap& map, int maxMP, const Hex& start) : m_Start(map.IndexOf(start)), m_MaxMP(maxMP) {
    for (const Hex* hex : map.GetHexes()) {
        Node& node = m_Nodes.emplace_back(Node{.Cost = hex->GetMPCost()});
        for (const Hex* neighbour : map.GetPassableNeighbours(*hex))
            node.Neighbours.push_back(map.IndexOf(*neighbour));
    }
}

float QPath::GetTurnsAfterStep(int mpCost, float turnsSoFar, int maxMP) {
    if (mpCost < 0)
        return -1;
    // A fighter left with no MP at all would divide by zero.
    const float step = static_cast<float>(mpCost) / static_cast<float>(std::max(maxMP, 1));
    const float whole = std::floor(turnsSoFar + kTurnTolerance);
    const float used = turnsSoFar - whole < kTurnTolerance ? 0 : turnsSoFar - whole;
    return whole + (used + step > 1 + kTurnTolerance ? 1 : used) + step;
}

// A step is priced by the tile that it leaves, so a manned destination costs nothing extra. Leaving the start is free:
// priced, its 99 for the mover standing there would shift where every turn breaks, and the way of fewest turns would
// then take more move points than the cheapest, leaving the mover short of a tile that its points pay for.
void QPath::Search() {
    PathfindingPriorityQueue<int> open(10);
    std::vector<bool> isClosed(m_Nodes.size());
    m_Nodes[m_Start].MoveCost = 0;
    open.Enqueue(m_Start, 0);

    while (open.Count() > 0) {
        const int index = open.Dequeue();
        isClosed[index] = true;
        const Node& node = m_Nodes[index];
        const float turns = index == m_Start ? 0 : GetTurnsAfterStep(node.Cost, node.Turns, m_MaxMP);
        for (const int next : node.Neighbours) {
            Node& neighbour = m_Nodes[next];
            if (isClosed[next] || (neighbour.MoveCost && turns >= neighbour.Turns))
                continue;
            neighbour.Previous = index;
            neighbour.Turns = turns;
            neighbour.MoveCost = *node.MoveCost + neighbour.Cost;
            open.EnqueueOrUpdate(next, turns);
        }
    }
}

int QPath::GetPathMoveCost(const std::vector<Hex*>& path, const Hex& end, int max,
                           const std::function<int(const Hex&)>& costOf) {
    const auto found = std::ranges::find(path, &end);
    int cost = 0;
    for (auto step = found; step != path.end() && step != path.begin() && cost <= max; --step)
        cost += costOf(**step);
    return cost;
}

std::vector<Hex*> QPath::GetPathTo(const HexMap& map, const Hex& dest) const {
    std::vector<Hex*> path;
    if (!GetMoveCostTo(map, dest))
        return path;
    for (int index = map.IndexOf(dest); index >= 0; index = m_Nodes[index].Previous)
        path.push_back(map.GetHexes()[index]);
    std::ranges::reverse(path);
    return path;
}

std::optional<int> QPath::GetMoveCostTo(const HexMap& map, const Hex& dest) const {
    return m_Nodes.at(map.IndexOf(dest)).MoveCost;
}
