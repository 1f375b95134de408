#pragma once

#include "contract/ItemPrices.h"
#include "engine/ui/Value.h"

/// The rows of a PriceLines.qml.
namespace PriceItemUI {

/// "3/5", with the 3 in the hostile colour when it falls short.
std::string FormatOwnedOverPrice(int owned, int price);
ui::Props Describe(std::string_view icon, int owned, int price);
/// The ores and then the currencies, each against what the player has: a line for each row of the price, even where two
/// name one ore. `oreTurn` tilts the ores' icons, in degrees anticlockwise.
std::vector<ui::Props> DescribePrice(const ItemCraftPrice& price, float oreTurn = 0);
/// Just the amounts.
std::vector<ui::Props> DescribeReward(const std::vector<OrePrice>& ores);

} // namespace PriceItemUI
