/*
 * Declares the orbs tab, whose grid is drawn from the player's recipes and hands a picked orb to
 * OrbInfoUI.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/filters/FilterUI.h"
#include "hero/menu/CharacterCategoryPanel.h"
#include "items/orbs/Orbs.h"

class OrbInfoUI;

/// The orbs tab of the hero menu: the grid of recipes and crafted orbs.
class OrbsUI : public Component, public CharacterCategoryPanel {
public:
    CharacterUICategory GetCategory() const override { return CharacterUICategory::Orbs; }
    void Open(bool open) override;

private:
    void OnCreate() override;
    void CreateItems();
    void ShowDetailsClick(int index);

    // Set in OnCreate; the other methods use it without a check.
    Ref<OrbInfoUI> m_DetailsUI;
    FilterType m_SelectedFilter = FilterType::Rarity;
    // In the order of the grid's cells, because ShowDetailsClick indexes it with what the grid
    // reports.
    std::vector<OrbData> m_Rows;
    ui::View m_View{"items/orbs/OrbsUI.qml", HeroDocks::Category};
    ui::List m_Grid{m_View, "orbs"};
    ui::Button m_Ores{m_View, "ores"};
    FilterUI m_SortOrder{m_View, "sortOrder"};
};
