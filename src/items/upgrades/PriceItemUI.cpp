/*
 * Turns prices and rewards into rows of an icon and a text for the view, reading the player's
 * balances at the time of the call.
 */
#include "items/upgrades/PriceItemUI.h"

#include "foundation/text/GameColors.h"
#include "items/ores/Ores.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"

std::string PriceItemUI::FormatOwnedOverPrice(int owned, int price) {
    const std::string amount = std::to_string(owned);
    // Only the owned amount is coloured, and only when it is below the price; 5 of 5 stays plain.
    return (owned < price ? GameColors::GetStringColored(amount, GameColors::HOSTILE_COLOR_STRING) : amount) + "/" +
           std::to_string(price);
}

ui::Props PriceItemUI::Describe(std::string_view icon, int owned, int price) {
    return {{"icon", icon}, {"text", FormatOwnedOverPrice(owned, price)}};
}

std::vector<ui::Props> PriceItemUI::DescribePrice(const ItemCraftPrice& price, float oreTurn) {
    std::vector<ui::Props> rows;
    for (const OrePrice& row : price.OrePrices) {
        // An id that the catalogue doesn't know gets no row, as there is no icon to show for it.
        if (const Ore* ore = OreCatalog::Instance().Find(row.Id)) {
            rows.push_back(Describe(ore->Icon, Find<Ores>()->GetAmount(row.Id), row.Amount));
            // The sign is flipped because oreTurn counts anticlockwise: 20 is passed to the view
            // as -20.
            rows.back().Set("turn", -static_cast<double>(oreTurn));
        }
    }
    for (const CurrencyPrice& row : price.CurrencyPrices) {
        rows.push_back(Describe(CurrencyUIHelper::GetCurrencyIcon(row.Type),
                                Find<PlayerCurrency>()->GetAmount(row.Type), row.Amount));
    }
    return rows;
}

std::vector<ui::Props> PriceItemUI::DescribeReward(const std::vector<OrePrice>& ores) {
    std::vector<ui::Props> rows;
    for (const OrePrice& row : ores) {
        if (const Ore* ore = OreCatalog::Instance().Find(row.Id))
            rows.push_back({{"icon", ore->Icon}, {"text", std::to_string(row.Amount)}});
    }
    return rows;
}
