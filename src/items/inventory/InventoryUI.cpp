/*
 * Keeps m_Items as the filtered and ordered list behind the grid and turns it into cells.
 * CreateItems rebuilds that list, after a deletion, a purchase of slots or a new filter, while
 * RefreshCells only redraws it, which is enough when the worn or selected item changes. The first
 * cells match m_Items one for one, so a tapped index below the list's size is also an index into
 * m_Items.
 */
#include "items/inventory/InventoryUI.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "foundation/settings/NewUIHelper.h"
#include "hero/filters/FilterUtility.h"
#include "items/cells/InventoryItemUI.h"
#include "items/equipment/Equipment.h"
#include "items/equipment/EquipmentDetailsUI.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/InventorySlotsUI.h"
#include "items/ores/MaterialsPanel.h"

#include <fmt/format.h>

namespace {

// Copies of one kind share a name: each copy of kind 12 gives "item12".
std::string NameCell(const WearableItemData& item) {
    return "item" + item.Item->GetId();
}

} // namespace

void InventoryUI::OnCreate() {
    m_Inventory = Find<Inventory>();
    m_DetailsUI = Find<EquipmentDetailsUI>();
    // The details may show an item that was just deleted, so they are hidden before the list is
    // rebuilt.
    m_Inventory->OnItemsDeleted.Subscribe(this, [this] {
        m_DetailsUI->Hide();
        CreateItems();
    });
    m_Inventory->OnItemsChanged.Subscribe(this, [this](const std::vector<OwnedItem>& changed) {
        // A hidden grid needs no update, since Show(true) rebuilds it.
        if (!m_View.IsVisible())
            return;
        for (const OwnedItem& item : changed)
            Log::Info("[InventoryUI] OnItemUpdated: {}", EnumName(item->Rarity));
        RefreshCells();
    });
    Find<Equipment>()->OnUpdated.Subscribe(this, &InventoryUI::RefreshCells);
    m_Filters.Connect({this, &InventoryUI::OnFiltersConfirmed});
    Find<InventorySlotsUI>()->OnSlotsBought.Subscribe(this, &InventoryUI::CreateItems);
    m_Grid.On("picked", this, &InventoryUI::ClickCell);
    m_Materials.OnClicked.Subscribe(this, [] { Find<GatherablesUI>()->Open(true); });
}

void InventoryUI::Show(bool show) {
    m_DetailsUI->Hide();
    // This has to come before CreateItems, because RefreshCells returns early while the view is
    // hidden.
    m_View.SetVisible(show);
    if (!show)
        return;
    m_ActiveFilter.reset();
    m_Filters.Reset();
    CreateItems();
    m_Grid.ScrollTo(0);
}

void InventoryUI::Show(const OwnedItem& item) {
    if (!m_View.IsVisible())
        Show(true);
    Select(item);
    // If the screen was open already, its filter still applies and the item may not be listed; its
    // details are then shown without scrolling.
    if (const auto listed = std::ranges::find(m_Items, item); listed != m_Items.end())
        m_Grid.ScrollTo(static_cast<int>(listed - m_Items.begin()));
}

void InventoryUI::Select(const OwnedItem& item) {
    // The new mark and the details are settled before the redraw, since RefreshCells reads both
    // for "isNew" and "selected".
    NewUIHelper::RemoveItemNewState(item->Item->GetId());
    m_DetailsUI->Show(item);
    RefreshCells();
}

std::string InventoryUI::GetFirstInventoryItem() const {
    return m_Items.empty() ? "" : NameCell(*m_Items.front());
}

void InventoryUI::OnFiltersConfirmed(const FilterData& filter) {
    m_ActiveFilter = filter.IsSet ? std::optional(filter) : std::nullopt;
    CreateItems();
}

void InventoryUI::CreateItems() {
    m_Items = m_Inventory->GetItems();
    // Counted before the filter is applied: with 30 items in 40 slots, of which 5 match, the text
    // is still 30/40.
    m_SpaceText.SetText(fmt::format("{}/{}", m_Items.size(), m_Inventory->GetInventorySlots()));
    if (m_ActiveFilter)
        m_Items = FilterUtility::FilterEquipment(*m_ActiveFilter, m_Items);
    m_Items =
        FilterUtility::OrderEquipment(m_Items, m_ActiveFilter ? m_ActiveFilter->SortOrder : FilterType::Rarity, true);
    RefreshCells();
}

void InventoryUI::RefreshCells() {
    if (!m_View.IsVisible())
        return;
    std::vector<ui::Props> cells;
    for (const OwnedItem& item : m_Items) {
        const std::string id = item->Item->GetId();
        cells.push_back(InventoryItemUI::Describe(*item)
                            .Set("name", NameCell(*item))
                            .Set("equipped", Find<Equipment>()->IsItemEquipped(id))
                            .Set("isNew", NewUIHelper::IsNewItem(id))
                            .Set("selected", item == m_DetailsUI->GetCurrentItem()));
    }
    if (!m_ActiveFilter) {
        // An empty space of -3 counts as 0, so that resize never cuts off item cells. With 18
        // items and 2 free slots there are 20 cells, and the one that sells slots gets index 20.
        cells.resize(cells.size() + std::max(0, m_Inventory->GetEmptySpace()));
        if (m_Inventory->CanBuySlots())
            cells.push_back({{"name", "addSlots"}, {"sellsSlots", true}});
    }
    m_Grid.SetRows(cells);
}

void InventoryUI::ClickCell(int index) {
    // Past the items, only the cell that sells slots can be tapped.
    if (index >= std::ssize(m_Items)) {
        Find<InventorySlotsUI>()->Open();
        return;
    }
    // The pointer is copied, so the item stays valid even if m_Items is rebuilt during the calls
    // below.
    const OwnedItem item = m_Items[index];
    Select(item);
    OnItemSelected.Raise(Find<Equipment>()->IsItemEquipped(item->Item->GetId()));
}
