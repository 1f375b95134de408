import QtQuick
import engine.kit
import modes.choice

// The tower's bonus cards, over the two ways of redrawing them.
BoonChoice {
    id: root

    property bool canReroll: true

    GameButton {
        objectName: "rerollGold"
        width: 260
        visible: root.canReroll
        ramp: "blue"
        text: "Redraw"
        costSprite: "currency/gold"
    }
    GameButton {
        objectName: "rerollVideo"
        width: 260
        visible: root.canReroll
        ramp: "green"
        glyph: "clapperboard"

        Bar { objectName: "rerollVideoCooldown"; x: 12; y: parent.height + 2; width: parent.width - 24; height: 14; ramp: "blue"; visible: value > 0 }
    }
}
