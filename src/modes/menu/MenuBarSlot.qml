import QtQuick

// A dock of the menu's bottom bar, as wide as what docks in it, whose caption stands beside it.
MenuSlot {
    readonly property bool captionBeside: true

    slotWidth: (children[0] as Item)?.implicitWidth ?? 0
}
