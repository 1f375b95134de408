#pragma once

#include "engine/ui/Widgets.h"
#include "hero/filters/FilterData.h"

/// A `Dropdown` of sort orders.
class FilterUI : public ui::Dropdown {
public:
    FilterUI(ui::View& view, std::string name);

    /// Starts on the first order.
    void Populate(std::vector<FilterType> orders, Callback<FilterType> onSelected);

private:
    std::vector<FilterType> m_Orders;
    Callback<FilterType> m_OnSelected;
};

/// A list's `GameButton` that opens the filter panel, and reads "Clear" while a filter is set.
class FilterButtonUI : public ui::Button {
public:
    FilterButtonUI(ui::View& view, std::string name, FilterCategory category);

    /// Call it in `OnCreate`; `onConfirmed` hears the panel's answers for this list, the cleared one too.
    void Connect(Callback<const FilterData&> onConfirmed);
    /// For a list that is shown afresh, without its filter.
    void Reset() { SetFiltered(false); }

private:
    void SetFiltered(bool filtered);
    void Click();

    FilterCategory m_Category;
    bool m_IsFiltered = false;
};

/// An enum member's name as words: "GearScore" becomes "Gear Score".
std::string SplitWords(std::string_view name);
