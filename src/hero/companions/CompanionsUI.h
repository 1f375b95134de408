/*
 * Declares a roster screen that holds a filtered, sorted view of the companions in CompanionsData
 * and overrides the RosterScreen hooks for opening, clicks and sort changes.
 */
#pragma once

#include "hero/filters/FilterUI.h"
#include "hero/roster/RosterScreen.h"

class CompanionsData;
struct CompanionData;

/// The companions tab of the hero menu: the owned companions, the choice of two for battle, and their level-ups.
class CompanionsUI : public RosterScreen {
public:
    CharacterUICategory GetCategory() const override { return CharacterUICategory::Companions; }
    void Open(bool open) override;

private:
    void OnCreate() override;
    void OnSortOrderChanged() override;
    void ClickItem(int index) override;
    void ClickSkill(int index) override;
    void SelectClick() override;
    void LevelUpClick() override;
    void Refresh() override;

    void OnFiltersConfirmed(const FilterData& filter);
    void CreateItems();
    void RefreshDetails(const CompanionData& companion);
    RosterEntry Describe(const CompanionData& companion) const;
    void AskWhomToAbandon();
    void UpgradeClickSoft();

    Ref<CompanionsData> m_Companions;
    std::optional<FilterData> m_ActiveFilter;
    // The companions as displayed; a clicked card's index is a position in here.
    std::vector<const CompanionData*> m_Order;
    // Points at an entry of the collection. Open resets it to null, then picks the first card if
    // there is one.
    const CompanionData* m_Shown = nullptr;
    FilterButtonUI m_Filters{m_View, "filters", FilterCategory::Companions};
};
