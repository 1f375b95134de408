#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/filters/FilterUI.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/model/WearableItemData.h"

class EquipmentDetailsUI;
class Inventory;

/// The grid of the player's items, then the free slots, then the cell that sells more. An item's cell is named "item"
/// and its kind's id.
class InventoryUI : public Component {
public:
    /// Raised after a tap on an item, with whether it is worn.
    Event<bool> OnItemSelected;

    void Show(bool show);
    /// Opens the screen if it is closed, scrolls to the item and shows its details.
    void Show(const OwnedItem& item);
    /// The name of the first item's cell, for pointing at it; empty when there is none.
    std::string GetFirstInventoryItem() const;
    /// Stops the grid from being dragged or scrolled, for a tutorial that points into it.
    void LockGrid(bool locked) { m_Grid.Set("interactive", !locked); }

private:
    void OnCreate() override;
    void OnFiltersConfirmed(const FilterData& filter);
    void CreateItems();
    void RefreshCells();
    void Select(const OwnedItem& item);
    void ClickCell(int index);

    Ref<Inventory> m_Inventory;
    Ref<EquipmentDetailsUI> m_DetailsUI;
    std::optional<FilterData> m_ActiveFilter;
    std::vector<OwnedItem> m_Items;
    ui::View m_View{"items/inventory/InventoryUI.qml", HeroDocks::Category};
    ui::List m_Grid{m_View, "inventory"};
    ui::Label m_SpaceText{m_View, "space"};
    ui::Button m_Materials{m_View, "materialsButton"};
    FilterButtonUI m_Filters{m_View, "filters", FilterCategory::Equipment};
};
