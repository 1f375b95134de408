/*
 * Wires the widgets of the roster screen to the virtual click methods and offers the steps that
 * its tabs share. A derived class fills the grid and builds a RosterEntry, which reaches the
 * widgets as properties. An upgrade runs through AwaitUpgrade, whose callback ends in the derived
 * class's Refresh.
 */
#include "hero/roster/RosterScreen.h"

#include "foundation/popups/ProcessPanelUI.h"
#include "foundation/popups/TimedPopupUI.h"
#include "foundation/text/Strings.h"
#include "items/upgrades/UpgradePopupUI.h"

ui::Props RosterEntry::Describe() const {
    return {{"widget", WidgetName},
            {"name", Name},
            {"sprite", Sprite},
            {"spriteScale", SpriteScale},
            {"rarity", static_cast<int>(Rarity)},
            {"level", Level},
            {"levelText", LevelText},
            {"chosen", GoesIntoBattle},
            {"selected", IsShown},
            {"isNew", IsNew}};
}

void RosterScreen::OnCreate() {
    m_Grid.On("picked", this, [this](int index) {
        ClickItem(index);
        // ClickItem may show nothing, as for a locked pet, and then there are no details to
        // animate.
        if (m_Details.IsVisible())
            m_Details.Call("flourish");
    });
    m_Details.On("skillPicked", this, &RosterScreen::ClickSkill);
    m_Select.OnClicked.Subscribe(this, &RosterScreen::SelectClick);
    m_LevelUp.OnClicked.Subscribe(this, &RosterScreen::LevelUpClick);
    m_SortOrder.Populate({FilterType::Rarity, FilterType::Level}, {this, [this](FilterType order) {
                                                                       // Stored first, because OnSortOrderChanged reads the
                                                                       // order from this field.
                                                                       m_SelectedFilter = order;
                                                                       OnSortOrderChanged();
                                                                   }});
}

void RosterScreen::ShowGrid(bool show) {
    m_Details.Hide();
    m_View.SetVisible(show);
}

void RosterScreen::ShowDetails(const RosterEntry& entry) {
    m_Details.Set("entry", entry.Describe());
    m_Select.Set("chosen", entry.GoesIntoBattle);
    m_Details.Show();
}

// Shows the process panel at once, so the returned callback has to be called for the panel to go
// away. The title is kept as a bare pointer and must outlive the wait. The picture is asked for
// only on success, so it reflects the state at that time.
Callback<bool> RosterScreen::AwaitUpgrade(const char* title, std::function<std::string()> picture) {
    Find<ProcessPanelUI>()->Show();
    const auto finish = [=, this](bool success) {
        Find<ProcessPanelUI>()->Hide();
        if (success)
            Find<UpgradePopupUI>()->Launch(picture(), title);
        else
            Find<TimedPopupUI>()->LaunchError(Strings::AlertUpgradeFailed);
        // Runs after a failure too, so the screen matches the current state either way.
        Refresh();
    };
    return {this, finish};
}
