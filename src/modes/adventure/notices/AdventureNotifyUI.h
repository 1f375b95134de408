#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/View.h"
#include "engine/ui/Widgets.h"

/// A button above the map that is there only while something waits for the player.
struct AdventureNotifyItem {
    /// Of its widget.
    std::string Name;
    std::string Caption;
    std::string Sprite;
    std::function<bool()> CanShow;
    Callback<> Open;
};

/// The row of notices on the adventure map. It looks again when it is switched on, when the chests, the level rewards
/// or the hero menu close, and when chests come or go.
class AdventureNotifyUI : public Component {
public:
    AdventureNotifyUI();

    /// Gives the notice of that name, laid out in the row, when it shows and what it opens.
    void Add(std::string_view name, std::function<bool()> canShow, Callback<> open);
    void RefreshItems();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void RefreshOnClose(bool isOpen);
    void RefreshIfActive();

    std::vector<ui::Props> Rows() const;

    std::vector<AdventureNotifyItem> m_Notices;
    ui::View m_View{"modes/adventure/notices/AdventureNotifyUI.qml", "adventure.notices", ui::Making::WithScene};
    ui::List m_Items{m_View, "notices"};
};
