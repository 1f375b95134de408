/*
 * Implements the two widgets with which a list is sorted and filtered. The dropdown turns a picked
 * position back into a FilterType. The button opens or clears the shared FiltersUI panel for its
 * category, and passes on the panel's answers once Connect has subscribed it.
 */
#include "hero/filters/FilterUI.h"

#include "engine/core/Enum.h"
#include "hero/filters/FiltersUI.h"

#include <cctype>

std::string SplitWords(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // A space goes in only where a capital follows a lowercase letter: "MainType" becomes
        // "Main Type", while "AP" stays whole.
        if (!words.empty() && std::islower(words.back()) && std::isupper(letter))
            words += ' ';
        words += letter;
    }
    return words;
}

FilterUI::FilterUI(ui::View& view, std::string name) : Dropdown(view, std::move(name)) {
    // The widget reports a position in the options, which Populate builds in the order of
    // m_Orders.
    On("picked", this, [this](int index) { m_OnSelected(m_Orders.at(index)); });
}

void FilterUI::Populate(std::vector<FilterType> orders, Callback<FilterType> onSelected) {
    m_Orders = std::move(orders);
    m_OnSelected = std::move(onSelected);
    std::vector<std::string> options;
    for (const FilterType order : m_Orders)
        options.push_back(SplitWords(EnumName(order)));
    Set({{"options", options}, {"current", 0}});
}

FilterButtonUI::FilterButtonUI(ui::View& view, std::string name, FilterCategory category)
    : Button(view, std::move(name)), m_Category(category) {
    OnClicked.Subscribe(this, &FilterButtonUI::Click);
    Reset();
}

void FilterButtonUI::Connect(Callback<const FilterData&> onConfirmed) {
    Find<FiltersUI>()->OnConfirmed.Subscribe(this,
                                             [this, onConfirmed](FilterCategory category, const FilterData& data) {
                                                 // The panel answers for whichever list opened it, so
                                                 // answers meant for other categories arrive here
                                                 // too.
                                                 if (category != m_Category)
                                                     return;
                                                 SetFiltered(data.IsSet);
                                                 onConfirmed(data);
                                             });
}

void FilterButtonUI::SetFiltered(bool filtered) {
    m_IsFiltered = filtered;
    Set({{"text", filtered ? "Clear" : "Filters"}, {"glyph", "funnel"}, {"ramp", filtered ? "red" : "slate"}});
}

void FilterButtonUI::Click() {
    const Ref<FiltersUI> panel = Find<FiltersUI>();
    if (panel->IsLocked)
        return;
    // m_IsFiltered follows the last answer for this category, so a click alternates between
    // setting a filter and clearing it.
    if (m_IsFiltered)
        panel->Clear(m_Category);
    else
        panel->Show(m_Category);
}
