/*
 * Fills the grid of recipes and crafted orbs and opens the details of the one picked. The grid is
 * rebuilt when the details panel reports a change or the sort order is switched, and m_Rows keeps
 * the order shown so that a picked index finds its orb.
 */
#include "items/orbs/OrbsUI.h"

#include "foundation/settings/NewUIHelper.h"
#include "hero/filters/FilterUtility.h"
#include "items/orbs/OrbInfoUI.h"
#include "items/orbs/OrbsHelper.h"
#include "items/ores/MaterialsPanel.h"
#include "skills/passives/PassiveSkill.h"

void OrbsUI::OnCreate() {
    m_DetailsUI = Find<OrbInfoUI>();
    m_DetailsUI->OnChanged.Subscribe(this, &OrbsUI::CreateItems);
    m_Grid.On("picked", this, &OrbsUI::ShowDetailsClick);
    m_Ores.OnClicked.Subscribe(this, [] { Find<OresUI>()->Open(true); });
    m_SortOrder.Populate({FilterType::Rarity, FilterType::Type, FilterType::Crafted}, {this, [this](FilterType order) {
                                                                                           m_SelectedFilter = order;
                                                                                           CreateItems();
                                                                                       }});
}

void OrbsUI::Open(bool open) {
    m_View.SetVisible(open);
    // Hide raises OnChanged, which runs CreateItems, and that does nothing while the view is
    // invisible. So the visibility is set first: opening fills the grid here, closing skips the
    // work.
    m_DetailsUI->Hide();
    if (open)
        m_Grid.ScrollTo(0);
}

void OrbsUI::CreateItems() {
    if (!m_View.IsVisible())
        return;
    const Ref<Orbs> orbs = Find<Orbs>();
    m_Rows = FilterUtility::OrderOrbs(orbs->GetUnlockedRecipesAndOrbs(), m_SelectedFilter, true);
    std::vector<ui::Props> cells;
    for (const auto& [orb, isCrafted] : m_Rows) {
        cells.push_back({{"id", orb->Id},
                         {"name", orb->PassiveName},
                         {"rarity", static_cast<int>(orb->Rarity)},
                         {"orb", OrbsHelper::Describe(orb, isCrafted)},
                         {"selected", orb == m_DetailsUI->GetCurrentOrb()},
                         {"isNew", NewUIHelper::IsNewRecipe(orb->Id)},
                         {"craftable", !isCrafted && orbs->CanAfford(orb->Id)}});
    }
    m_Grid.SetRows(cells);
}

void OrbsUI::ShowDetailsClick(int index) {
    if (index >= std::ssize(m_Rows))
        return;
    // Cleared before Show, whose OnChanged rebuilds the grid, so that the new mark is gone at
    // once. That rebuild also replaces m_Rows, but Show gets a reference to the skill, not to the
    // row.
    NewUIHelper::RemoveRecipeNewState(m_Rows[index].Orb->Id);
    m_DetailsUI->Show(*m_Rows[index].Orb);
}
