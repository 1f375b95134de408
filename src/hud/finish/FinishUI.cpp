/*
 * Runs the result panel from opening to the choice of where to go next. `Show` fills in the
 * header, the bar and the buttons, then starts a routine that reveals the loot, plays the
 * experience gain and reports that it has finished. `ShowRoutine` is virtual, so a mode can change
 * the sequence while the report still follows it. The loot on show lives in `m_Cells`; a change to
 * it is followed by a full redraw, and a cell's widget name comes from its position there.
 */
#include "hud/finish/FinishUI.h"

#include "foundation/audio/GameAudio.h"
#include "foundation/effects/CurrencyEffectUI.h"
#include "foundation/tooltips/TooltipUI.h"
#include "hero/companions/CompanionsData.h"
#include "hud/menu/EntryFeeButton.h"
#include "hud/menu/MatchExitUI.h"
#include "items/dismantle/ItemDismantlerUI.h"
#include "items/equipment/EquipItemUI.h"
#include "items/inventory/Inventory.h"
#include "match/finish/MatchFinish.h"
#include "rewards/currency/CounterUI.h"
#include "rewards/obtainables/ResourceItems.h"
#include "rewards/tile/LootItemUI.h"

namespace {

constexpr float kPauseAfterLoot = 0.5f;

// These names tie the rows to the code: `RedrawLoot` gives them out, and the screen lookups and
// `GetItemName` ask for them by the same index.
std::string CellName(size_t index) {
    return "reward" + std::to_string(index);
}

} // namespace

void FinishUI::OnCreate() {
    m_Menu.OnClicked.Subscribe(this, [this] { LeadOn(&MatchExitUI::ConfirmExitClick); });
    m_Restart.OnClicked.Subscribe(this, [this] { LeadOn(&MatchExitUI::ConfirmRestartClick); });
    m_Next.OnClicked.Subscribe(this, [this] { LeadOn(&MatchExitUI::ConfirmNextStageClick); });
    m_Rewards.On("held", this, &FinishUI::OnRewardHeld);
    m_Rewards.On("chosen", this, &FinishUI::OnRewardTapped);
    if (const Ref<ItemDismantlerUI> dismantler = Find<ItemDismantlerUI>())
        dismantler->OnDismantled.Subscribe(this, &FinishUI::RemoveLootItem);
    Object().Add<CurrencyTrackerUI>("finish.gold", CurrencyType::Soft);
    Object().Add<CurrencyTrackerUI>("finish.gems", CurrencyType::Hard);
}

void FinishUI::Show(bool win, LevelData levelData, Callback<> onFinished) {
    m_IsWin = win;
    m_View.Set("win", win);
    SetHeader(MatchManager::DescribeCurrent().Title);
    m_ExpSliderUI.Show(levelData);
    ShowButtons(win);
    m_View.Show();
    m_Open.Play();
    // Stored before the routine starts, since the routine ends by calling it.
    m_OnFinished = std::move(onFinished);
    Start(PlayOut(win, levelData));
}

Routine FinishUI::PlayOut(bool win, LevelData levelData) {
    co_await ShowRoutine(win, levelData);
    ReportFinished();
}

void FinishUI::ReportFinished() {
    // The callback is taken out before it is called. The end of the routine and a press on a
    // button both lead here, and whichever comes first uses it up.
    std::exchange(m_OnFinished, nullptr)();
}

void FinishUI::LeadOn(void (MatchExitUI::*way)()) {
    // The achievements hear of the loot even when the player does not wait for the experience bar.
    ReportFinished();
    std::invoke(way, *Find<MatchExitUI>());
}

Routine FinishUI::ShowRoutine(bool, LevelData levelData) {
    // Blanks the texts that `Show` wrote, but leaves the bar's fill as it was before the gain,
    // until `PlayGain` writes the texts again.
    m_ExpSliderUI.Clear();
    ShowLoot();
    co_await Seconds(kPauseAfterLoot);
    co_await ShowExperienceRoutine(levelData);
}

void FinishUI::ShowButtons(bool win) {
    const Ref<MatchManager> manager = Find<MatchManager>();
    // Only a win may lead a new player straight on; a defeat always offers the way home.
    m_Menu.SetVisible(!win || !manager || manager->CanReturnToMenu());
    // A restart may be offered after either result, the next stage only after a win. Without a
    // manager neither has a fee.
    OfferForFee(m_Restart, manager ? manager->GetRestartFee() : std::nullopt);
    OfferForFee(m_Next, manager && win ? manager->GetNextStageFee() : std::nullopt);
}

void FinishUI::ShowLoot() {
    const Obtainables rewards = Find<MatchFinish>()->MatchRewards;
    if (!rewards.empty())
        GameAudio::PlaySound("loot");
    m_Cells.clear();
    for (const Obtainable& reward : rewards)
        m_Cells.push_back({reward});
    RedrawLoot();
    m_View.Set("lootShown", true);
    // A cell has a place on the screen once it has been laid out.
    After(0, [this] { LaunchCurrencyEffects(); });
    OnLootShown.Raise(rewards);
}

void FinishUI::LaunchCurrencyEffects() {
    for (size_t index = 0; index < m_Cells.size(); ++index) {
        const auto* currency = m_Cells[index].Reward->As<ObtainableCurrencyItem>();
        // Rewards that are not currency, and cells that can't be found on the screen, launch
        // nothing.
        if (const std::optional<Rect> cell = ui::Locate(CellName(index)); cell && currency)
            Find<CurrencyEffectUI>()->Launch(cell->Centre(), currency->Type, currency->GetAmount());
    }
}

void FinishUI::ShowLootDoubled(const Obtainables& doubledRewards) {
    for (Cell& cell : m_Cells)
        cell.IsDoubled |= std::ranges::count(doubledRewards, cell.Reward) > 0;
    RedrawLoot();
}

void FinishUI::RemoveLootItem(const ObtainableItem& item) {
    // Matches by catalog id, so every cell with that id goes, not just one. The cells behind it
    // move up and take new names: without `reward0`, the former `reward1` becomes `reward0`.
    std::erase_if(m_Cells, [&](const Cell& cell) { return cell.Reward->GetCatalogId() == item.GetCatalogId(); });
    RedrawLoot();
}

std::string FinishUI::GetItemName(const ObtainableItem& item) const {
    // Compares the object itself, not its catalog id: an equal copy of a reward finds no cell. The
    // name holds only until a removal shifts the cells.
    const auto found = std::ranges::find_if(m_Cells, [&](const Cell& cell) { return cell.Reward.get() == &item; });
    return found == m_Cells.end() ? "" : CellName(found - m_Cells.begin());
}

void FinishUI::RedrawLoot() {
    std::vector<ui::Props> rows;
    for (const Cell& cell : m_Cells) {
        ui::Props row = LootItemUI::Row(*cell.Reward, {.Flare = true, .Doubled = cell.IsDoubled});
        // The count of rows made so far is this cell's index, as the row is added only afterwards.
        row.Set("widget", CellName(rows.size())).Set("isSkill", cell.Reward->GetKind() == ObtainableKind::Skill);
        rows.push_back(std::move(row));
    }
    m_Rewards.SetRows(rows);
}

void FinishUI::OnRewardHeld(int index) {
    const ObtainableItem& reward = *m_Cells.at(index).Reward;
    // If the cell can't be located, the tooltip is still shown, against an empty rectangle.
    const Rect cell = ui::Locate(CellName(index)).value_or(Rect{});
    Find<TooltipUI>()->ShowItem(reward.GetTooltipTitleData(), reward.GetTooltipData(), cell);
}

void FinishUI::OnRewardTapped(int index) {
    // A tap only opens what can be worn or learnt; the tooltip is the long press's.
    Find<TooltipUI>()->Hide();
    if (const Ref<EquipItemUI> popup = Find<EquipItemUI>())
        popup->TryShow(*m_Cells.at(index).Reward);
}
