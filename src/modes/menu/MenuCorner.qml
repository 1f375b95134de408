import QtQuick

// A dock of the menu for one of the small buttons in its corner.
MenuSlot {
    slotWidth: 64
    slotHeight: 64
}
