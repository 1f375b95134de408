#include "board/paths/BoardJobs.h"

#include "board/paths/QPath.h"
#include "engine/core/Jobs.h"

void BoardJob::Run(const HexMap& map, int maxMP, const Hex& start, std::function<void(const QPath&)> onFinished) {
    m_Search = std::make_shared<QPath>(map, maxMP, start);
    auto report = [this, search = m_Search, onFinished = std::move(onFinished)] {
        if (search != m_Search)
            return;
        m_Search.reset();
        onFinished(*search);
    };
    Jobs::Run([search = m_Search] { search->Search(); }, {this, std::move(report)});
}

void PathFindJob::Begin(const HexMap& map, int maxMP, const Hex& start, const Hex& dest,
                        Callback<const std::vector<Hex*>&> onFinished) {
    Run(map, maxMP, start, [&map, &dest, onFinished](const QPath& search) { onFinished(search.GetPathTo(map, dest)); });
}

void MoveHighlightsJob::Begin(const HexMap& map, int maxMP, const Hex& start, int movePoints,
                              Callback<const std::vector<ReachableHex>&> onFinished) {
    Run(map, maxMP, start, [&map, movePoints, onFinished](const QPath& search) {
        std::vector<ReachableHex> reachable;
        for (Hex* hex : map.GetHexes()) {
            const int cost = search.GetMoveCostTo(map, *hex).value_or(0);
            if (cost > 0 && cost <= movePoints)
                reachable.push_back({hex, cost});
        }
        onFinished(reachable);
    });
}
