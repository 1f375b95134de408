/*
 * Both functions pick at random from the passable tiles that HexPathFind lists at the moment of
 * the call, and hand the choice to the fighter's movement, whose TeleportTo changes the tile and
 * the figure together.
 */
#include "entities/movement/EntityPositionModifier.h"

#include "board/paths/HexPathFind.h"
#include "board/tiles/HexDataType.h"
#include "engine/core/Random.h"
#include "entities/contracts/IEntity.h"
#include "entities/contracts/IEntityMovement.h"

#include <algorithm>

void EntityPositionModifier::RandomizeEntityPositions(int onTurnId, bool includeOnTurn) {
    std::vector<Hex*> free = Find<HexPathFind>()->GetPassableHexes();
    for (const Ref<IEntity>& entity : FindAll<IEntity>()) {
        // A dying fighter would take its new tile with it for good.
        if (free.empty() || !entity->IsAlive() || (entity->GetId() == onTurnId && !includeOnTurn))
            continue;
        Hex* hex = Dice().Pick(free);
        // The list was taken once, before the loop, so a tile just given away has to be struck out
        // here or a second fighter could draw it.
        std::erase(free, hex);
        entity->GetMovement()->TeleportTo(*hex);
    }
}

Hex* EntityPositionModifier::RandomizeEntityPosition(IEntity& target, const std::vector<Hex*>& restricted,
                                                     std::optional<int> priorityKindId) {
    std::vector<Hex*> free = Find<HexPathFind>()->GetPassableHexes();
    std::erase_if(free, [&](Hex* hex) { return std::ranges::count(restricted, hex) > 0; });
    // As above: a dying fighter would take its new tile with it.
    if (free.empty() || !target.IsAlive())
        return nullptr;

    // Without a wanted kind no Id equals the empty optional, so every tile counts as another kind
    // and the list stays whole. It also stays whole when no free tile has the wanted kind.
    const auto isOtherKind = [&](const Hex* hex) { return hex->Data().Id != priorityKindId; };
    if (!std::ranges::all_of(free, isOtherKind))
        std::erase_if(free, isOtherKind);

    Hex* hex = Dice().Pick(free);
    target.GetMovement()->TeleportTo(*hex);
    return hex;
}
