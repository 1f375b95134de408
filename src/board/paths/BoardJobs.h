#pragma once

#include "board/grid/HexMap.h"

class QPath;

/// A search on a worker thread. Its answer comes on a later frame, unless the job has been cancelled, begun again or
/// destroyed by then. Keep it as a member of a component of the board's scene.
class BoardJob : public Tracked {
public:
    bool IsRunning() const { return m_Search != nullptr; }
    void Cancel() { m_Search.reset(); }

protected:
    void Run(const HexMap& map, int maxMP, const Hex& start, std::function<void(const QPath&)> onFinished);

private:
    std::shared_ptr<QPath> m_Search;
};

/// Finds the path of one walk.
class PathFindJob : public BoardJob {
public:
    /// The path runs from `start` to `dest`, both included, and is empty when there is no way.
    void Begin(const HexMap& map, int maxMP, const Hex& start, const Hex& dest,
               Callback<const std::vector<Hex*>&> onFinished);
};

/// A tile that can be walked to this turn.
struct ReachableHex {
    Hex* Tile = nullptr;
    int MoveCost = 0;
};

/// Finds the tiles that `movePoints` pay for on the ways to the seed tiles, and what each costs.
class MoveHighlightsJob : public BoardJob {
public:
    /// The answer lists the tiles in the order in which a way first reached them, each with the cost along that way.
    void Begin(const HexMap& map, int maxMP, const Hex& start, std::vector<Hex*> seed, int movePoints,
               Callback<const std::vector<ReachableHex>&> onFinished);

private:
    /// Adds the tiles of `path`, from its end back, that are not listed yet and whose cost is above 0 and at most `mp`.
    static void CachePath(const HexMap& map, const QPath& search, const std::vector<Hex*>& path, int mp,
                          std::vector<ReachableHex>& reachable);
};
