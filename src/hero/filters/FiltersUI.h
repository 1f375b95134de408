#pragma once

#include "foundation/popups/ModalDialog.h"
#include "hero/filters/FilterUI.h"

/// The one filter panel of the menus. It opens with everything let through, and answers the list that asked.
class FiltersUI : public ModalDialog {
public:
    FiltersUI() : ModalDialog("hero/filters/FiltersUI.qml") {}

    Event<FilterCategory, const FilterData&> OnConfirmed;
    /// A tutorial sets it, to keep what it points at from being filtered away.
    bool IsLocked = false;

    void Show(FilterCategory category);
    void Clear(FilterCategory category) { OnConfirmed.Raise(category, FilterData::Cleared()); }

private:
    /// One toggle, bound to a value in a list of `m_Data`.
    struct Chip {
        std::string Group;
        std::string Text;
        std::string Sprite;
        std::function<bool()> IsOn;
        std::function<void()> Flip;
    };

    void OnCreate() override;
    void ResetShownGroups();
    void ResetInputs(bool equipment, bool skills);
    void AddGroups();
    template <typename Value, typename TextOf, typename SpriteOf>
    void AddGroup(const std::string& title, std::vector<Value>& active, TextOf textOf, SpriteOf spriteOf);
    void RefreshChips();
    void ConfirmClick();

    FilterCategory m_Category = FilterCategory::None;
    FilterData m_Data = FilterData::Cleared();
    std::vector<Chip> m_Chips;

    ui::Button m_Confirm{m_View, "confirmFilters"};
    ui::List m_Groups{m_View, "filterGroups"};
    FilterUI m_Sort{m_View, "sortOrder"};
    ui::TextField m_MinGearScore{m_View, "minGearScore"};
    ui::TextField m_MaxCooldown{m_View, "maxCooldown"};
    ui::TextField m_MinRange{m_View, "minRange"};
    ui::TextField m_MaxAPCost{m_View, "maxAPCost"};
};
