#pragma once

#include "engine/ui/Value.h"
#include "rewards/obtainables/Obtainable.h"

enum class WearableSlot;

/// What a reward tile does besides showing its frame, icon and amount.
struct LootItemLook {
    bool Pop = false;       ///< Springs in when it appears.
    bool Flare = false;     ///< Shines in its colour when it is better than Common.
    bool Doubled = false;   ///< Wears the "2X" badge.
    bool MarkOwned = false; ///< Wears a tick when the player has it already.
};

/// The rows of the reward tile: `import rewards.tile`, then `LootItemUI { reward: row }`.
namespace LootItemUI {

/// Besides what the tile draws, a row holds the reward's `name`, `rarity` (its value) and `color`.
/// Weapons lie slanted in a tile; the other kinds stand upright.
float GetItemIconRotation(WearableSlot slot);
ui::Props Row(const ObtainableItem& reward, LootItemLook look = {});
std::vector<ui::Props> Rows(const Obtainables& rewards, LootItemLook look = {});

} // namespace LootItemUI
