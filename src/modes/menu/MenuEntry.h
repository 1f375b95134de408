#pragma once

#include "engine/core/Event.h"
#include "engine/ui/View.h"

/// A feature's medallion in the main menu. It is shown and hidden like any view.
class MenuEntry : public ui::View {
public:
    Event<> OnClicked;

    /// `dock` is one of `MenuDocks`, and names the widget too: "menu.quests" holds "questsButton".
    MenuEntry(std::string dock, std::string_view caption, std::string_view sprite);

    /// No badge for 0.
    void SetCount(int count);
    void SetAttention(bool wanted) { Set("badge", wanted ? "!" : ""); }
    /// Greys it; it can still be tapped, so that its owner can say why.
    void SetLocked(bool locked) { Set("locked", locked); }

    static std::string ButtonNameOf(std::string_view dock);
};
