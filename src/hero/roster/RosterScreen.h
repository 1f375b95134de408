#pragma once

#include "contract/Rarity.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hero/filters/FilterUI.h"
#include "hero/menu/CharacterCategoryPanel.h"

/// What a RosterCard.qml and the head of the details show of a pet or a companion.
struct RosterEntry {
    std::string WidgetName;
    std::string Name;
    std::string Sprite;
    /// Of the portrait in its card.
    float SpriteScale = 1;
    ::Rarity Rarity = ::Rarity::Common;
    /// 0 for one that is not owned.
    int Level = 0;
    std::string LevelText;
    bool GoesIntoBattle = false;
    bool IsShown = false;
    bool IsNew = false;

    ui::Props Describe() const;
};

/// What the pets tab and the companions tab share: a sortable grid of cards, and the details of one beside it.
class RosterScreen : public Component, public CharacterCategoryPanel {
protected:
    void OnCreate() override;

    /// Lists the cards anew, by `m_SelectedFilter`.
    virtual void OnSortOrderChanged() = 0;
    virtual void ClickItem(int index) = 0;
    virtual void ClickSkill(int index) = 0;
    virtual void SelectClick() = 0;
    virtual void LevelUpClick() = 0;

    /// Either way, the details are hidden.
    void ShowGrid(bool show);
    void ShowDetails(const RosterEntry& entry);
    /// Blocks the screen until the callback is called, and then celebrates with `picture()` or reports the failure.
    Callback<bool> AwaitUpgrade(const char* title, std::function<std::string()> picture);
    /// Brings the cards and the details up to date, without moving any.
    virtual void Refresh() = 0;

    FilterType m_SelectedFilter = FilterType::Rarity;
    ui::View m_View{"hero/roster/RosterUI.qml", HeroDocks::Category};
    ui::List m_Grid{m_View, "roster"};
    ui::View m_Details{"hero/roster/RosterDetailsUI.qml", HeroDocks::Category};
    ui::List m_Stats{m_Details, "stats"};
    ui::List m_Skills{m_Details, "skills"};
    ui::Button m_LevelUp{m_Details, "levelUp"};

private:
    FilterUI m_SortOrder{m_View, "sortOrder"};
    ui::Button m_Select{m_Details, "select"};
};
