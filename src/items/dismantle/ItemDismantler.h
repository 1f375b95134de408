#pragma once

#include "rewards/obtainables/Obtainable.h"

class WearableItemData;

/// Destroys owned items for a share of the ores that their next step of rarity would cost.
namespace ItemDismantler {

/// The rewards, which have been granted; none for an item that is not owned.
Obtainables Dismantle(const WearableItemData& item);

} // namespace ItemDismantler
