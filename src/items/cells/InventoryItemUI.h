#pragma once

#include "engine/ui/Value.h"

class Companion;
class WearableItemData;

/// What an ItemCell.qml shows, as its `cell`: frame, icon, stars of the base rarity, tier and sockets.
namespace InventoryItemUI {

ui::Props Describe(const WearableItemData& item);
ui::Props Describe(const Companion& companion);

} // namespace InventoryItemUI
