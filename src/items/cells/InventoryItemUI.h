#pragma once

#include "engine/ui/Value.h"

class Companion;
class WearableItemData;
enum class WearableSlot;

/// What an ItemCell.qml shows, as its `cell`: frame, icon, stars of the base rarity, tier and sockets.
namespace InventoryItemUI {

/// Without `withSockets`, as a preview of the kind that leaves the orbs out.
ui::Props Describe(const WearableItemData& item, bool withSockets = true);
/// The size of a kind's icon in its cell: larger for the body and a weapon of the usual scale, smaller for shoes and
/// arms, else the kind's own scale. A weapon's icon also lies across its cell, turned 45 degrees clockwise: the icon
/// sprites of main-hand kinds are drawn so, and are not turned again.
float GetItemIconSize(float scale, WearableSlot slot);
ui::Props Describe(const Companion& companion);

/// The `header` of an ItemHeader.qml: the cell with the name, rarity, slot and gear score.
ui::Props DescribeHeader(const WearableItemData& item, bool withSockets = true);
ui::Props DescribeHeader(const Companion& companion);

} // namespace InventoryItemUI
