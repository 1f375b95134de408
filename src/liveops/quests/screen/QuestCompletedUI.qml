import QtQuick
import engine.kit
import rewards.tile

// Drops in at the top left, clear of a result's stars, and lets every tap through.
Item {
    id: root

    property string questName
    property string icon

    anchors.fill: parent

    Panel {
        id: banner

        x: Theme.margin
        y: -100
        width: 380
        height: 80
        solid: false
        trim: Theme.textGold
        topColor: Theme.ramps.pine[1]

        Shine { anchors.centerIn: emblem; width: 130 }
        Art { id: emblem; x: 14; y: 10; width: 60; sprite: root.icon }
        Sparks { id: sparks; anchors.centerIn: emblem; reach: 110 }
        Label { x: 90; y: 8; height: 26; text: "Quest completed!"; size: Theme.fontSmall + 2; color: Theme.textGood; outline: 2 }
        Label { x: 90; y: 34; width: 276; height: 36; text: root.questName; title: true; size: Theme.fontHeading; outline: 2 }
    }
    SequentialAnimation {
        objectName: "pass"

        NumberAnimation { target: banner; property: "y"; from: -100; to: 10; duration: 320; easing.type: Easing.OutBack }
        ScriptAction { script: sparks.burst() }
        PauseAnimation { duration: 1900 }
        NumberAnimation { target: banner; property: "y"; to: -100; duration: Theme.changeMs; easing.type: Easing.InCubic }
    }
}
