import QtQuick
import engine.kit

// A dock of the menu that takes no room while nothing docks in it.
Dock {
    property real slotWidth: 80
    property real slotHeight: 84

    width: visibleChildren.length > 0 ? slotWidth : 0
    height: slotHeight
}
