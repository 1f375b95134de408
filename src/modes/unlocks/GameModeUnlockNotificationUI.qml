import QtQuick
import engine.kit
import modes.menu

// The card of a mode that has just opened, and an invitation to try it.
Dialog {
    id: root

    property string modeName
    property string description
    property string sprite
    property string ramp: "blue"

    title: "New game mode unlocked!"
    panelWidth: 720
    panelHeight: 390

    Item {
        y: 8
        width: 220
        height: 270

        ModeCard {
            title: root.modeName
            sprite: root.sprite
            ramp: root.ramp
            enabled: false

            NumberAnimation on rotation { running: root.visible; from: -20; to: -3; duration: 700; easing.type: Easing.OutElastic }
        }
    }
    Label {
        x: 256
        y: 24
        width: parent.width - x
        height: 160
        wrap: true
        size: Theme.fontHeading - 2
        text: root.description
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.margin

        GameButton { objectName: "later"; width: 170; height: 72; text: "Later" }
        GameButton { objectName: "tryMode"; width: 230; height: 72; ramp: "gold"; text: "Try it now" }
    }
}
