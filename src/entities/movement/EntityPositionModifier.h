#pragma once

#include <optional>
#include <vector>

class Hex;
class IEntity;

/// Teleports fighters to random free tiles.
namespace EntityPositionModifier {

/// Moves everybody, each to a tile of their own, for as long as there are tiles.
void RandomizeEntityPositions(int onTurnId, bool includeOnTurn);

/// Gives the tile, or null when none is free. Free tiles of the kind `priorityKindId` are preferred.
Hex* RandomizeEntityPosition(IEntity& target, const std::vector<Hex*>& restricted = {},
                             std::optional<int> priorityKindId = {});

} // namespace EntityPositionModifier
