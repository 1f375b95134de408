/*
 * Finds the fighter meant by a point of the world in one pass over the living. The first wanted
 * one standing on the tile under the point is returned at once, while those whose figure merely
 * covers the point are gathered and compared by the height of their feet.
 */
#include "board/taps/EntityPicker.h"

#include "board/grid/FirstLowest.h"
#include "board/view/HexMapCreator.h"
#include "entities/contracts/IEntity.h"
#include "entities/figure/EntityFigure.h"
#include "match/referee/MatchState.h"

namespace {

constexpr float kFigureHalfWidth = 1.0f;

/// The fighter's picture: a band about its feet as wide as its body, or as its head where that is wider.
bool Covers(const IEntity& entity, Vec2 point) {
    const Vec2 feet = entity.Object().Position();
    // A head half width of 0.8 leaves the band at 1.0 to either side, one of 1.3 widens it to 1.3,
    // and a point right on the edge is covered.
    const float halfWidth = std::max(kFigureHalfWidth, entity.GetFigure()->GetHeadHalfWidth());
    return std::abs(point.X - feet.X) <= halfWidth && point.Y >= feet.Y && point.Y <= entity.GetHighestPosition().Y;
}

} // namespace

Ref<IEntity> PickEntity(Vec2 worldPosition, const std::function<bool(const IEntity&)>& isWanted) {
    const Hex* hex = Find<HexMapCreator>()->GetHexAt(worldPosition);
    std::vector<Ref<IEntity>> covering;
    for (const Ref<IEntity>& entity : Find<MatchState>()->GetAliveEntities()) {
        if (!isWanted(*entity))
            continue;
        // A match by tile wins even over a figure found earlier in the pass; with no tile under
        // the point, only the figures decide.
        if (hex && entity->IsOnHex(*hex))
            return entity;
        if (Covers(*entity, worldPosition))
            covering.push_back(entity);
    }
    return FirstLowest(covering, [](const IEntity& entity) { return entity.Object().Position().Y; });
}
