import QtQuick
import items.cells

// What stands beside the inventory until an item is chosen.
DetailsHint {
    glyph: "breastplate"
    text: "Choose an item to equip, upgrade or set with orbs."
}
