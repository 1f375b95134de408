/*
 * Places a button in a dock of the main menu, names it after that dock and passes its taps on as
 * `OnClicked`.
 */
#include "modes/menu/MenuEntry.h"

MenuEntry::MenuEntry(std::string dock, std::string_view caption, std::string_view sprite)
    : View("modes/menu/MenuEntry.qml", dock, ui::Making::WithScene) {
    Set({{"objectName", ButtonNameOf(dock)}, {"text", caption}, {"sprite", sprite}});
    On("tapped", this, [this] { OnClicked.Raise(); });
}

void MenuEntry::SetCount(int count) {
    // 99 shows as "99" and 100 as "99+". `SetAttention` writes the same badge, so the later call
    // wins.
    Set("badge", count > 99 ? "99+" : count > 0 ? std::to_string(count) : "");
}

std::string MenuEntry::ButtonNameOf(std::string_view dock) {
    // "menu.quests" gives "questsButton". Without a dot, `find` returns `npos`, which plus 1 wraps
    // to 0, so the whole name is kept.
    return std::string(dock.substr(dock.find('.') + 1)) + "Button";
}
