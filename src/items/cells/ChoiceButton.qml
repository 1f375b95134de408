import QtQuick
import engine.kit

// Puts something on the hero, or takes it off again.
GameButton {
    property bool chosen: false
    property string chooseText: "Equip"
    property string dropText: "Unequip"

    text: chosen ? dropText : chooseText
    ramp: chosen ? "red" : "green"
}
