/*
 * Turns the rows of a loot table into tiles and answers the "inspected" event of a tile with a
 * tooltip. `FromTable` builds the entries, `SetItems` keeps them and sends one row for each, and
 * `Inspect` looks the entry up again by its index. This works because `m_Items` and the rows are
 * replaced together and share one order.
 */
#include "modes/launch/PossibleLootUI.h"

#include "foundation/tooltips/TooltipUI.h"
#include "rewards/loot/LootTables.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/obtainables/UnlockItems.h"
#include "rewards/tile/LootItemUI.h"

#include <algorithm>

PossibleLootUI::PossibleLootUI(ui::View& view, std::string name) : List(view, std::move(name)) {
    On("inspected", this, &PossibleLootUI::Inspect);
}

std::vector<PossibleLoot> PossibleLootUI::FromTable(std::string_view mode, std::string_view tableId, int difficulty,
                                                    const Requirement& requirement) {
    const LootTables& tables = *Find<LootTables>();
    std::vector<PossibleLoot> loot;
    for (const auto& [row, item] : tables.GetLootTableItems(mode, tableId)) {
        // A row may come without an item, which leaves nothing to show.
        if (!item)
            continue;
        const double chance = tables.GetLootChance(row, difficulty);
        // A row without a chance gets no chance text, but still its requirement below.
        std::string text = chance == LootData::kNoChance ? "" : LootUtility::GetLootChanceString(chance);
        if (requirement)
            text += requirement(row);
        loot.push_back({item, text});
    }
    // The sort is stable, so entries of equal rarity keep the order of the table.
    std::ranges::stable_sort(loot, {}, [](const PossibleLoot& entry) { return entry.Item->GetRarity(); });
    return loot;
}

void PossibleLootUI::SetItems(std::vector<PossibleLoot> items) {
    m_Items = std::move(items);
    std::vector<ui::Props> rows;
    // Goes through the member, since the parameter has been moved from.
    for (const PossibleLoot& loot : m_Items)
        rows.push_back(LootItemUI::Row(*loot.Item, {.MarkOwned = true}).Set("stars", loot.Stars));
    SetRows(rows);
}

void PossibleLootUI::Inspect(const ui::Value::Array& arguments) const {
    // An index outside the list throws instead of reading past its end.
    const PossibleLoot& loot = m_Items.at(arguments.at(0).Int());
    // If the tile can't be located, the tooltip gets a default rectangle.
    const Rect tile = ui::Locate(arguments.at(1).Text()).value_or(Rect{});
    std::vector<TooltipData> paragraphs = loot.Item->GetTooltipData();
    // A skill's tooltip takes the skill itself as its last argument, so the chance has to go in as
    // a paragraph. `ShowItem` takes the chance text directly.
    if (const auto* skill = loot.Item->As<ObtainableSkillItem>()) {
        if (!loot.ChanceText.empty())
            paragraphs.push_back({"Info", loot.ChanceText});
        Find<TooltipUI>()->Show(skill->GetTooltipTitleData(), paragraphs, tile, skill->RewardSkill);
    } else {
        Find<TooltipUI>()->ShowItem(loot.Item->GetTooltipTitleData(), paragraphs, tile, loot.ChanceText);
    }
}
