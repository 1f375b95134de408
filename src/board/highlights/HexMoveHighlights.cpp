/*
 * Finds the tiles a fighter can reach in two stages and lights them. A routine waits for running
 * actions, then hands the nearby free tiles to a job, whose answer is cached and lit. Later
 * requests reuse that cache whatever entity they name, so it must be forgotten when the fighter,
 * its points or the board change.
 */
#include "board/highlights/HexMoveHighlights.h"

#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"

void HexMoveHighlights::ShowHighlights(IEntity& entity) {
    if (m_Cache) {
        Light(*m_Cache);
        return;
    }
    // The first lighting of a match meets pictures that nothing has drawn yet: they are drawn in the background while
    // the search runs, at the board's zoom, which has settled by then.
    if (!std::exchange(m_HasDrawnAhead, true))
        HexComponent::DrawMoveHighlightsAhead();
    Start(SearchRoutine(&entity));
}

// Both are needed: a request may still be waiting in the routine or already be with the job. The
// cache survives.
void HexMoveHighlights::Stop() {
    StopAllRoutines();
    m_Job.Cancel();
}

Routine HexMoveHighlights::SearchRoutine(Ref<IEntity> entity) {
    co_await Find<MatchState>()->ActionsFinished();
    if (!entity)
        co_return;
    // Must come before GetMovableHexes, whose IsFree test reads the manned flags.
    Find<HexMapState>()->RefreshHexMannedStates();
    const HexMap& map = Find<HexMapCreator>()->GetHexMap();
    const Hex& hex = *entity->GetHex();
    const int mp = entity->GetCurrentMP();
    m_Job.Begin(map, entity->GetMaxMP(), hex, GetMovableHexes(map, hex, mp), mp,
                {this, [this](const std::vector<ReachableHex>& hexes) { Light(m_Cache.emplace(hexes)); }});
}

// Distance ignores obstacles, so this only narrows the job's candidates; no reachable tile is lost
// as long as each step costs at least one point.
std::vector<Hex*> HexMoveHighlights::GetMovableHexes(const HexMap& map, const Hex& hex, int mp) {
    std::vector<Hex*> movable =
        map.GetHexes([&](const Hex& other) { return other.IsFree() && Hex::GetDistance(hex, other) <= mp; });
    std::ranges::stable_sort(movable, {}, [&](const Hex* other) { return Hex::GetDistance(hex, *other); });
    return movable;
}

void HexMoveHighlights::Light(const std::vector<ReachableHex>& hexes) {
    for (const ReachableHex& hex : hexes)
        Find<HexMapCreator>()->GetHexComponent(hex.Tile)->ActivateMoveHighlight(hex.MoveCost);
}
