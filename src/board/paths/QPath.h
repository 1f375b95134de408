#pragma once

#include "board/grid/HexMap.h"

/// The cheapest ways from one tile to all others. It copies what it needs of the board when it is made, so `Search`
/// may run on any thread while the board changes.
class QPath {
public:
    /// Costs are counted in turns of `maxMP` move points.
    QPath(const HexMap& map, int maxMP, const Hex& start);

    /// The running total in turns after a step of `mpCost`; negative when the step can't be made. A step that does not
    /// fit into the rest of a turn starts the next.
    static float GetTurnsAfterStep(int mpCost, float turnsSoFar, int maxMP);

    void Search();

    /// The move points of the steps of `path` after its first tile, up to `end`, each priced by `costOf`; 0 when `end`
    /// is not on it. Summed from `end` back, and given up as soon as it passes `max`.
    static int GetPathMoveCost(const std::vector<Hex*>& path, const Hex& end, int max,
                               const std::function<int(const Hex&)>& costOf);

    /// From the start to `dest`, both included; empty when there is no way. Manned tiles are dear, but not walls.
    std::vector<Hex*> GetPathTo(const HexMap& map, const Hex& dest) const;
    /// The move points that the path to `dest` takes; nothing when there is none.
    std::optional<int> GetMoveCostTo(const HexMap& map, const Hex& dest) const;
    /// The move points of a step onto `hex`, as the board was when this was made.
    int GetStepCost(const HexMap& map, const Hex& hex) const { return m_Nodes.at(map.IndexOf(hex)).Cost; }

private:
    struct Node {
        int Cost = 0;
        std::vector<int> Neighbours{};
        int Previous = -1;
        float Turns = 0;
        std::optional<int> MoveCost{};
    };

    std::vector<Node> m_Nodes;
    int m_Start;
    int m_MaxMP;
};
