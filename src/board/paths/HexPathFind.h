#pragma once

#include "board/grid/HexMap.h"
#include "engine/scene/Component.h"

class HexMapCreator;
class HexMapState;
class IEntity;

/// Where an entity can walk, what that costs and where it had best stand. "Passable" tiles are `Hex::IsFree`.
class HexPathFind : public Component {
public:
    /// From `source` to `dest`, both included; empty when there is no way.
    std::vector<Hex*> FindPath(const IEntity& unit, const Hex& source, const Hex& dest) const;

    std::vector<Hex*> GetPassableHexes() const;
    /// Those of `seed`, in its order.
    static std::vector<Hex*> GetPassableHexes(std::vector<Hex*> seed);
    std::vector<Hex*> GetPassableHexesInRange(int range, const Hex& source) const;
    /// Those that will be less dangerous next round than `source`.
    std::vector<Hex*> GetSaferPassableHexesInRange(int range, const Hex& source) const;
    std::vector<Hex*> GetNonMannedBaseHexes(const std::vector<std::string>& reservedHexes = {}) const;

    static constexpr int kNoCostLimit = 9999;

    /// The move points of the steps after the path's first tile, up to `end`; 0 when `end` is not on it. Summed from
    /// `end` back, and given up as soon as it passes `max`, so that only a sum up to `max` is exact.
    static int GetPathMoveCost(const std::vector<Hex*>& path, const Hex& end, int max = kNoCostLimit);
    /// True when the path that costs `moveCost` does not exist, or leads through somebody.
    static bool IsPathBlocked(const Hex& source, const Hex& dest, int moveCost);
    /// The steps of `path` after a manned `source`, up to the first that can't be made.
    static std::vector<Hex*> GetPassablePath(std::vector<Hex*> path, const Hex& source);

    /// Each is null when there is none. Without a path to walk (none for the farthest, under two tiles for the
    /// safest), both give the least dangerous neighbour of `target`.
    Hex* GetFarthestMovableHexInPath(const std::vector<Hex*>& path, const Hex& target, int mp) const;
    Hex* GetSafestMovableHexInPath(const std::vector<Hex*>& path, const Hex& target, int mp) const;
    /// The neighbour of `target` (manned ones too) of the least dangerous kind, the first on ties. A given `current`
    /// is the one to beat, and neighbours farther from `target` than it are passed over.
    Hex* GetLeastDangerousNeighbourHex(Hex* current, const Hex& target) const;
    /// Where walking straight at `target` ends, which may be `source` or a manned tile. Each step takes the
    /// neighbour nearest the target, except once the walk is `maxDistance` or more from `source`: then the first
    /// neighbour nearer than where it stands.
    Hex* GetClosestPassableHexToTarget(Hex& source, const Hex& target, int maxDistance) const;

private:
    void OnCreate() override;
    const HexMap& Map() const;

    Ref<HexMapCreator> m_MapCreator;
    Ref<HexMapState> m_MapState;
};
