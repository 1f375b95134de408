/*
 * Runs path searches on a worker thread and hands their answers to a callback. Run keeps the
 * current search in m_Search, and a report counts only while its own search is still that one, so
 * beginning again or cancelling silences the older answer. The two jobs differ in what they draw
 * from the finished search: one path, or a priced list of tiles.
 */
#include "board/paths/BoardJobs.h"

#include "board/paths/QPath.h"
#include "engine/core/Jobs.h"

#include <algorithm>
#include <ranges>

namespace {

bool IsListed(const std::vector<ReachableHex>& reachable, const Hex& hex) {
    return std::ranges::find(reachable, &hex, &ReachableHex::Tile) != reachable.end();
}

} // namespace

void BoardJob::Run(const HexMap& map, int maxMP, const Hex& start, std::function<void(const QPath&)> onFinished) {
    m_Search = std::make_shared<QPath>(map, maxMP, start);
    auto report = [this, search = m_Search, onFinished = std::move(onFinished)] {
        // The report holds its search alive, so a newer one cannot get the same address and pass
        // for it.
        if (search != m_Search)
            return;
        // Cleared before the callback, so that IsRunning is false there and the callback may begin
        // the next search.
        m_Search.reset();
        onFinished(*search);
    };
    Jobs::Run([search = m_Search] { search->Search(); }, {this, std::move(report)});
}

void PathFindJob::Begin(const HexMap& map, int maxMP, const Hex& start, const Hex& dest,
                        Callback<const std::vector<Hex*>&> onFinished) {
    // The map and the destination are held by reference and must outlive the wait for the answer.
    Run(map, maxMP, start, [&map, &dest, onFinished](const QPath& search) { onFinished(search.GetPathTo(map, dest)); });
}

void MoveHighlightsJob::Begin(const HexMap& map, int maxMP, const Hex& start, std::vector<Hex*> seed, int movePoints,
                              Callback<const std::vector<ReachableHex>&> onFinished) {
    // One search from the start answers the way to every seed tile, and prices the steps as the board was then.
    Run(map, maxMP, start, [&map, &start, seed = std::move(seed), movePoints, onFinished](const QPath& search) {
        std::vector<ReachableHex> reachable;
        for (Hex* dest : seed) {
            if (IsListed(reachable, *dest))
                continue;
            // A neighbour of the start is priced by the direct step, without asking the search for
            // a way.
            if (Hex::GetDistance(start, *dest) == 1)
                CachePath(map, search, {map.GetHexes()[map.IndexOf(start)], dest}, movePoints, reachable);
            else
                CachePath(map, search, search.GetPathTo(map, *dest), movePoints, reachable);
        }
        onFinished(reachable);
    });
}

void MoveHighlightsJob::CachePath(const HexMap& map, const QPath& search, const std::vector<Hex*>& path, int mp,
                                  std::vector<ReachableHex>& reachable) {
    const auto costOf = [&](const Hex& hex) { return search.GetStepCost(map, hex); };
    for (Hex* hex : path | std::views::reverse) {
        if (IsListed(reachable, *hex))
            continue;
        const int cost = QPath::GetPathMoveCost(path, *hex, mp, costOf);
        // With 3 points and costs of 1, 2 and 4 along the path, the tile for 2 is added, then the
        // one for 1. A tile keeps its first cost, even if a later way is cheaper.
        if (cost > 0 && cost <= mp)
            reachable.push_back({hex, cost});
    }
}
