#pragma once

#include "engine/ui/Value.h"

class Companion;
class WearableItemData;

/// What an ItemCell.qml shows, as its `cell`: frame, icon, stars of the base rarity, tier and sockets.
namespace InventoryItemUI {

ui::Props Describe(const WearableItemData& item);
ui::Props Describe(const Companion& companion);

/// The `header` of an ItemHeader.qml: the cell with the name, rarity, slot and gear score.
ui::Props DescribeHeader(const WearableItemData& item);
ui::Props DescribeHeader(const Companion& companion);

} // namespace InventoryItemUI
