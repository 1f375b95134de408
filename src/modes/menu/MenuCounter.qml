import QtQuick

// A dock of the menu for one of the player's counters.
MenuSlot {
    y: 4
    slotWidth: 144
    slotHeight: 56
}
