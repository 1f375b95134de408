import QtQuick
import engine.kit

// The last word before a run: what it is, what it can drop, and what it costs.
Dialog {
    id: root

    property string description
    property string emblem
    property string bonus

    panelWidth: 860
    panelHeight: 500

    Art { x: -24; y: 0; width: 290; sprite: "ui/glow"; opacity: 0.6 }
    Art { x: 0; y: 20; width: 240; sprite: root.emblem }

    Label { x: 260; width: parent.width - x; height: 100; wrap: true; rich: true; text: root.description }
    Label { x: 260; y: 106; text: "Possible loot"; color: Theme.textGold }
    Well {
        x: 260
        y: 136
        width: parent.width - x
        height: 174

        ScrollArea {
            anchors { fill: parent; margins: Theme.gap }
            contentHeight: loot.height + 12

            PossibleLoot { id: loot; objectName: "launchLoot"; y: 6; width: parent.width; tileSize: 68 }
        }
    }

    GameButton { objectName: "towerRanks"; x: 40; anchors.verticalCenter: launch.verticalCenter; width: 160; text: "Ranks"; glyph: "podium" }
    Amount {
        x: 260
        anchors.verticalCenter: launch.verticalCenter
        sprite: "glyph/clover:green"
        text: root.bonus
    }
    GameButton {
        id: launch
        objectName: "launch"

        anchors { right: parent.right; bottom: parent.bottom }
        width: 250
        height: 76
        ramp: "gold"
        text: "Battle"
        textSize: Theme.fontHeading
    }
}
