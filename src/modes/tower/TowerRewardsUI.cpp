/*
 * Adds a loot button to the match menu and fills a dialog with the tower's possible drops. The
 * list is rebuilt at each opening, because the chances depend on the current floor, and the dialog
 * hides when the match ends.
 */
#include "modes/tower/TowerRewardsUI.h"

#include "engine/core/Enum.h"
#include "hud/frame/MatchButtons.h"
#include "match/referee/MatchState.h"
#include "match/tower/TowerMatchManager.h"
#include "rewards/loot/LootTables.h"
#include "rewards/loot/LootUtility.h"
#include "rewards/tile/LootItemUI.h"

void TowerRewardsUI::OnCreate() {
    Find<MatchButtons>()->Add({"towerRewards", "Loot", "glyph/open-treasure-chest", {this, &TowerRewardsUI::Open}});
    Find<MatchState>()->OnMatchEnded.Subscribe(this, [this] { Hide(); });
}

void TowerRewardsUI::Open() {
    const std::string mode = EnumName(GameMode::Tower);
    const int floor = Find<TowerMatchManager>()->CurrentFloor();
    const LootTables& tables = *Find<LootTables>();
    // A multimap keeps items whose chances are equal, where a map would drop all but one.
    std::multimap<float, Obtainable, std::greater<>> likeliestFirst;
    for (const auto& [row, item] : tables.GetLootTableItems(mode, mode)) {
        // Rows without an item or with no chance on this floor are left out.
        if (const double chance = tables.GetLootChance(row, 0, mode, floor); item && chance > 0)
            likeliestFirst.emplace(static_cast<float>(chance), item);
    }

    std::vector<ui::Props> rows;
    for (const auto& [chance, item] : likeliestFirst) {
        // The colour string opens a tag, which the "</color>" below has to close.
        const std::string rate =
            LootUtility::GetLootChanceColorString(chance) + LootUtility::GetPercentageString(chance);
        rows.push_back(LootItemUI::Row(*item, {.MarkOwned = true}).Set("rate", rate + "</color>"));
    }
    m_Drops.SetRows(rows);
    m_View.Set("title", fmt::format("Loot on floor {}", floor));
    ShowDialog();
}
