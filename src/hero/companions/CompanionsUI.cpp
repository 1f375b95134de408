/*
 * Keeps a list of the owned companions on screen, with the details of the one picked. CreateItems
 * rebuilds m_Order from the collection, the active filter and the sort order, and Refresh then
 * draws it; a new companion, a changed selection, another sort order and a filter answer all lead
 * there. Clicks arrive as positions in m_Order and set m_Shown, on which selecting and levelling
 * up act. The selection itself lives in CompanionsData, whose event brings changes back here.
 */
#include "hero/companions/CompanionsUI.h"

#include "engine/core/Log.h"
#include "foundation/cards/ZoomedSkillCardUI.h"
#include "foundation/popups/ModularPopupUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/settings/NewUIHelper.h"
#include "foundation/text/Strings.h"
#include "hero/companions/AbandonCompanionUI.h"
#include "hero/companions/CompanionsData.h"
#include "hero/filters/FilterUtility.h"
#include "items/cells/StatLines.h"
#include "rewards/currency/CurrencyUIHelper.h"
#include "rewards/currency/PlayerCurrency.h"

#include <fmt/format.h>

namespace {

bool CanAffordLevelUp(const CompanionData& companion) {
    return Find<PlayerCurrency>()->HasEnoughCurrency(companion.GetLevelUpPrice(), CurrencyType::Soft);
}

} // namespace

void CompanionsUI::OnCreate() {
    RosterScreen::OnCreate();
    m_Companions = Find<CompanionsData>();
    m_Companions->OnCompanionAdded.Subscribe(this, [this](const CompanionData& added) {
        Log::Info("[CompanionsUI] OnItemUpdated: {}", added.Companion->Name);
        CreateItems();
    });
    // Selected companions sort first, so a changed selection needs the list reordered and not just
    // redrawn.
    m_Companions->OnSelectedCompanionsUpdated.Subscribe(this, &CompanionsUI::CreateItems);
    m_Filters.Connect({this, &CompanionsUI::OnFiltersConfirmed});
    m_View.Set({{"glyph", "three-friends"},
                {"hint", "Companions are found in chests and on your adventures. Two of them can fight at your side."},
                {"hasFilters", true}});
}

void CompanionsUI::Open(bool open) {
    ShowGrid(open);
    // Cleared before the list is rebuilt, so that the refresh on the way does not draw the details
    // of the companion picked last time.
    m_Shown = nullptr;
    if (!open)
        return;
    OnSortOrderChanged();
    m_Grid.ScrollTo(0);
    if (!m_Order.empty())
        ClickItem(0);
}

// Drops the filter too, because the SortOrder of an active filter would take precedence over the
// order just picked.
void CompanionsUI::OnSortOrderChanged() {
    m_ActiveFilter.reset();
    m_Filters.Reset();
    CreateItems();
}

// A cleared answer has IsSet false and is stored as no filter, which hands the sorting back to
// m_SelectedFilter.
void CompanionsUI::OnFiltersConfirmed(const FilterData& filter) {
    m_ActiveFilter = filter.IsSet ? std::optional(filter) : std::nullopt;
    CreateItems();
}

void CompanionsUI::CreateItems() {
    m_Order = m_Companions->GetCompanions();
    if (m_ActiveFilter)
        m_Order = FilterUtility::FilterCompanions(*m_ActiveFilter, m_Order);
    // The last argument asks for descending order. The filter panel offers no sort orders for
    // companions, so a filter brings its default, Rarity.
    m_Order = FilterUtility::OrderCompanions(m_Order, m_Companions->SelectedCompanions(),
                                             m_ActiveFilter ? m_ActiveFilter->SortOrder : m_SelectedFilter, true);
    Refresh();
}

void CompanionsUI::ClickItem(int index) {
    m_Shown = m_Order.at(index);
    // Goes before the refresh, since Describe asks again whether the companion is new.
    NewUIHelper::RemoveItemNewState(m_Shown->Companion->GetId());
    Refresh();
}

RosterEntry CompanionsUI::Describe(const CompanionData& companion) const {
    const Companion& kind = *companion.Companion;
    // IsShown compares addresses, so the argument has to be the collection's own entry: a copy
    // would not count as the one shown.
    return {.WidgetName = "companion" + std::to_string(kind.Id),
            .Name = kind.Name,
            .Sprite = kind.GetSprite(),
            .SpriteScale = kind.HeadScale,
            .Rarity = kind.Rarity,
            .Level = companion.Level,
            .LevelText = companion.GetLevelText(),
            .GoesIntoBattle = m_Companions->IsSelected(companion),
            .IsShown = &companion == m_Shown,
            .IsNew = NewUIHelper::IsNewItem(kind.GetId())};
}

void CompanionsUI::Refresh() {
    // Events may arrive while the tab is hidden. They still rebuild m_Order, but nothing is drawn
    // until the tab is opened.
    if (!m_View.IsVisible())
        return;
    std::vector<ui::Props> cards;
    for (const CompanionData* companion : m_Order)
        cards.push_back(Describe(*companion).Describe());
    m_Grid.SetRows(cards);
    m_View.Set("caption", fmt::format("Companions ({}/{})", m_Companions->SelectedCompanions().size(),
                                      CompanionsData::MaxSelected));
    // A filter may have taken m_Shown out of m_Order; its details stay up all the same.
    if (m_Shown)
        RefreshDetails(*m_Shown);
}

void CompanionsUI::RefreshDetails(const CompanionData& companion) {
    // A companion of level 4 is compared with level 5; at the maximum level both sets of stats are
    // for the same level.
    const int nextLevel = companion.Level + (companion.IsMaxLevel() ? 0 : 1);
    m_Stats.SetRows(
        StatLines::Describe(companion.GetStats(), companion.GetStats(nextLevel), StatLines::Style::Fighter));
    std::vector<ui::Props> skills;
    for (const auto& [level, skill] : companion.Companion->Skills) {
        // A skill listed for level 5 reads "Lv. 5" while the companion is at level 4, and has no
        // lock text from level 5 on.
        skills.push_back({{"card", SkillCardProps(*skill)},
                          {"lockText", companion.Level < level ? fmt::format("Lv. {}", level) : ""}});
    }
    m_Skills.SetRows(skills);
    m_LevelUp.Set({{"visible", !companion.IsMaxLevel()},
                   {"affordable", CanAffordLevelUp(companion)},
                   {"costSprite", CurrencyUIHelper::GetCurrencyIcon(CurrencyType::Soft)},
                   {"cost", std::to_string(companion.GetLevelUpPrice())}});
    ShowDetails(Describe(companion));
}

void CompanionsUI::ClickSkill(int index) {
    if (m_Shown)
        Find<ZoomedSkillCardUI>()->Show(*m_Shown->Companion->Skills.at(index).Skill);
}

void CompanionsUI::SelectClick() {
    if (!m_Shown) {
        Log::Info("[CompanionsUI]: Select: no shown companion");
        return;
    }
    Log::Info("[CompanionsUI]: Select: {}", m_Companions->IsSelected(*m_Shown) ? "False" : "True");
    // Abandoning is tried first, so one button both selects and deselects. When both calls fail,
    // the places are taken and the player has to free one.
    if (!m_Companions->AbandonCompanion(*m_Shown) && !m_Companions->SelectCompanion(*m_Shown))
        AskWhomToAbandon();
}

void CompanionsUI::AskWhomToAbandon() {
    // A copy, because SelectedCompanions returns a reference to the list that abandoning changes,
    // and the index answered must still match the cards.
    const std::vector<const CompanionData*> selected = m_Companions->SelectedCompanions();
    std::vector<ui::Props> cards;
    for (const CompanionData* companion : selected)
        cards.push_back(Describe(*companion).Describe());
    Find<AbandonCompanionUI>()->Show(cards, {this, [this, selected](int index) {
                                                 // With a place free again, SelectClick runs a second
                                                 // time to select the shown companion.
                                                 if (m_Companions->AbandonCompanion(*selected.at(index)))
                                                     SelectClick();
                                             }});
}

void CompanionsUI::LevelUpClick() {
    Find<ModularPopupUI>()->Show("Level Up", "Are you sure you want to level up the companion?", "Yes", "No",
                                 {this, &CompanionsUI::UpgradeClickSoft});
}

void CompanionsUI::UpgradeClickSoft() {
    if (!m_Shown)
        return;
    // Checked once the popup is confirmed, when the price is about to be paid.
    if (!CanAffordLevelUp(*m_Shown)) {
        Find<TimedPopupUI>()->LaunchError(PlayerCurrency::GetNoCurrencyText(CurrencyType::Soft));
        return;
    }
    // Captures the kind and not m_Shown, so picking another companion during the upgrade does not
    // change the picture.
    const auto picture = [kind = m_Shown->Companion] { return kind->GetSprite(); };
    m_Companions->UpgradeCompanionLevel(*m_Shown, AwaitUpgrade(Strings::LevelUpgraded, picture));
}
