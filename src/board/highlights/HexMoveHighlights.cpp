#include "board/highlights/HexMoveHighlights.h"

#include "board/state/HexMapState.h"
#include "board/view/HexComponent.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "match/referee/MatchState.h"

void HexMoveHighlights::ShowHighlights(IEntity& entity) {
    if (m_Cache)
        Light(*m_Cache);
    else
        Start(SearchRoutine(&entity));
}

void HexMoveHighlights::Stop() {
    StopAllRoutines();
    m_Job.Cancel();
}

Routine HexMoveHighlights::SearchRoutine(Ref<IEntity> entity) {
    co_await Find<MatchState>()->ActionsFinished();
    if (!entity)
        co_return;
    Find<HexMapState>()->RefreshHexMannedStates();
    m_Job.Begin(Find<HexMapCreator>()->GetHexMap(), entity->GetMaxMP(), *entity->GetHex(), entity->GetCurrentMP(),
                {this, [this](const std::vector<ReachableHex>& hexes) { Light(m_Cache.emplace(hexes)); }});
}

void HexMoveHighlights::Light(const std::vector<ReachableHex>& hexes) {
    for (const ReachableHex& hex : hexes)
        Find<HexMapCreator>()->GetHexComponent(hex.Tile)->ActivateMoveHighlight(hex.MoveCost);
}
