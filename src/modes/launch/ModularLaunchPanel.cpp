/*
 * Fills the launch dialog for one run and passes its button's taps to the callback that came with
 * the latest `Show`. The dialog takes no payment itself: it shows the price and whether the
 * tickets cover it, while the callback pays and closes it. `OnCreate` wires the buttons once, so a
 * later `Show` only swaps the data and the callback.
 */
#include "modes/launch/ModularLaunchPanel.h"

#include "contract/rewards/LootData.h"
#include "engine/core/Enum.h"
#include "engine/text/Text.h"
#include "modes/launch/ModeLoot.h"
#include "modes/unlocks/ModeCards.h"
#include "rewards/currency/Tickets.h"
#include "rewards/obtainables/ObtainableItem.h"
#include "social/leaderboards/LeaderboardSingleUI.h"

#include <fmt/format.h>

namespace {

std::vector<PossibleLoot> GetCollectables(GameMode mode) {
    const auto requirement = [mode](const LootTableItem& row) -> std::string {
        // The line starts with a break so that it stands under the chance text. A tower row with a
        // Min of 5 and a Max of 10 gives "Floors 5-10".
        if (mode == GameMode::Tower)
            return fmt::format("\nFloors {}-{}", row.Min, row.Max);
        return mode == GameMode::Draft ? fmt::format("\nBeat {} waves", row.Min) : "";
    };
    // The mode's name serves both as the mode and as the table's id.
    auto loot = PossibleLootUI::FromTable(EnumName(mode), EnumName(mode), 0, requirement);
    // Leaves only wearables and companions. The erasure keeps the order of the rest, so they stay
    // sorted by rarity.
    std::erase_if(loot, [](const PossibleLoot& entry) {
        return entry.Item->GetKind() != ObtainableKind::Wearable && entry.Item->GetKind() != ObtainableKind::Companion;
    });
    return loot;
}

} // namespace

void ModularLaunchPanel::Show(const LaunchPanelData& data, Callback<> onLaunch) {
    m_OnLaunch = std::move(onLaunch);
    m_Loot.SetItems(GetCollectables(data.GameMode));
    m_View.Set({{"title", data.Title},
                {"description", data.Description},
                {"emblem", ModeCards::Get(data.GameMode).Sprite},
                {"bonus", ModeLoot::GetBonusText(data.LootBonus)}});
    m_TowerRanks.SetVisible(data.GameMode == GameMode::Tower);
    m_LaunchButton.Set("costSprite", data.PriceIcon.empty() ? "currency/tickets" : data.PriceIcon);
    // A balance equal to the price is enough.
    m_Price.SetItem(Find<Tickets>()->CurrentTickets >= data.Price, data.Price);
    ShowDialog();
}

void ModularLaunchPanel::OnCreate() {
    m_TowerRanks.OnClicked.Subscribe(this, [] { Find<LeaderboardSingleUI>()->Open(Leaderboard::Tower_Floor_Monthly); });
    m_LaunchButton.OnClicked.Subscribe(this, [this] {
        // The second tap of a double tap can arrive after the first has closed the dialog.
        if (IsShown())
            m_OnLaunch();
    });
}
