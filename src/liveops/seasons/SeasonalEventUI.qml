import QtQuick
import engine.kit
import modes.launch

// The season's story, its rewards, and how much of its currency has been gathered.
Dialog {
    id: root

    property string description
    property string timeLeft
    property string currency
    property string mascot
    property string backdrop

    panelWidth: 880
    panelHeight: 490

    Item {
        id: scene

        width: 300
        height: parent.height
        clip: true

        Art { anchors.fill: parent; sprite: root.backdrop; cover: true }
        Art { x: 60; y: 268; width: 180; height: 50; sprite: "ui/shadow"; stretch: true }
        Art {
            x: 10
            y: 36
            width: 280
            sprite: root.mascot
            transformOrigin: Item.Bottom

            Sway on rotation { running: root.visible; from: -3; to: 3; swingMs: 1100 }
        }
        Rectangle { anchors.fill: parent; color: "transparent"; border { width: 3; color: Theme.ink } }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 326; width: 260; text: root.timeLeft }
    }
    Item {
        anchors { fill: parent; leftMargin: scene.width + 24 }

        Label { width: parent.width; height: 108; wrap: true; text: root.description }
        Label { y: 112; text: "Rewards"; color: Theme.textGold }
        PossibleLoot { objectName: "eventReward"; y: 144; width: parent.width; tileSize: 96 }
        Art { y: 256; width: 48; sprite: root.currency }
        Bar {
            id: progress
            objectName: "eventProgress"
            x: 56
            y: 263
            width: parent.width - x
            height: 34
            ramp: "blue"
        }
        GameButton {
            objectName: "claimEvent"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 68
            ramp: progress.value >= progress.maximum ? "green" : "iron"
            text: "Claim"
            textSize: Theme.fontHeading
        }
    }
}
