import QtQuick
import engine.kit
import items.cells

// A skill breaks free: its icon springs out of a burst of its rarity's light, and the light fades away with it.
Item {
    id: root

    property string sprite
    property color color: Theme.textGold

    objectName: "skillUnlock"
    anchors.fill: parent

    Scrim {}
    Art {
        id: halo
        anchors.centerIn: parent
        width: 420
        sprite: "ui/rays"
        tint: root.color
        opacity: 0
    }
    Art { anchors.centerIn: parent; width: 300; sprite: "ui/glow-white"; tint: root.color }
    Flare { id: flare; reach: 260; color: root.color }
    Art { id: icon; anchors.centerIn: parent; width: 200; sprite: root.sprite; scale: 0 }
    SequentialAnimation {
        objectName: "splash"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 120 }
            PopIn { target: icon; from: 0; duration: 550 }
            NumberAnimation { target: halo; property: "opacity"; from: 0; to: 0.8; duration: 400 }
            NumberAnimation { target: halo; property: "rotation"; from: 0; to: 45; duration: 1500 }
            NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 1000 }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
    }
}
