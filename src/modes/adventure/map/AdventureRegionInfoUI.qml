pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import modes.launch

// A region's panel: what it is and gives on the left, its stages on the right.
Item {
    id: root

    property string name
    property string description
    property color glow: "white"
    property string regionType
    property string ally
    property string lootRate
    property string reward
    property bool rewardClaimed: false

    anchors.fill: parent

    Blocker { anchors.margins: -Theme.margin; onClicked: closeButton.tapped() }

    Panel {
        id: panel

        anchors.centerIn: parent
        width: Math.min(parent.width, 1248)
        height: Math.min(parent.height, 800)
        ornate: true

        Item {
            anchors { fill: parent; margins: 4 }
            clip: true

            Art { x: -120; y: -280; width: 680; sprite: "ui/glow"; tint: root.glow; opacity: 0.3 }
        }

        Column {
            x: 24
            y: 14
            z: 1
            width: 416
            spacing: 6 + Math.round((panel.height - 536) / 44)

            Label { width: parent.width; height: 46; text: root.name; title: true; size: Theme.fontTitle; outline: 2 }
            Label { width: parent.width; height: 46; wrap: true; text: root.description; size: 17; color: Theme.textMuted }
            Row {
                z: 1
                spacing: Theme.margin

                Dropdown { objectName: "difficulty"; width: 220 }
                Amount {
                    anchors.verticalCenter: parent.verticalCenter
                    sprite: root.ally || "glyph/visored-helm:steel"
                    text: root.regionType
                    size: Theme.fontHeading
                }
            }
            Label { height: 34; rich: true; text: root.lootRate; color: Theme.textGold }
            PossibleLoot { objectName: "regionLoot"; width: parent.width; tileSize: panel.height < 780 ? 64 : 98 }
        }

        Well {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 24; bottomMargin: Theme.margin }
            width: 416
            height: 68

            Art { x: 6; y: 2; width: 64; sprite: root.reward; opacity: root.rewardClaimed ? 0.45 : 1 }
            Label {
                x: 78
                height: parent.height
                size: 18
                color: Theme.textMuted
                text: root.rewardClaimed ? "Region reward claimed" : claim.visible ? "Region complete!" : "Defeat the boss to earn this"
            }
            GameButton { id: claim; objectName: "claimRegionReward"; x: 274; y: 2; width: 140; ramp: "green"; text: "Claim" }
        }

        Well {
            anchors { fill: parent; margins: Theme.margin; leftMargin: 460; rightMargin: 80 }

            ScrollList {
                id: stages
                objectName: "stages"

                signal launch(int index)
                signal inspect(int index, int enemy, string widget)

                anchors { fill: parent; margins: Theme.gap }
                delegate: StageRow {
                    width: stages.width - Theme.gap
                    onLaunch: stages.launch(index)
                    onInspect: (enemy, widget) => stages.inspect(index, enemy, widget)
                }
            }
        }

        GameButton {
            id: closeButton
            objectName: "closeRegion"

            x: parent.width - width - 14
            y: Theme.margin
            z: 2
            width: 58
            height: 58
            ramp: "red"
            Accessible.name: "Close"

            Art { anchors { centerIn: parent; verticalCenterOffset: -3 } width: 30; sprite: "ui/cross" }
        }
    }

    ParallelAnimation {
        objectName: "level_info_show"

        PopIn { target: panel; from: 0.9 }
        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 120 }
    }
    ParallelAnimation {
        objectName: "level_info_hide"

        NumberAnimation { target: panel; property: "scale"; to: 0.94; duration: 120 }
        NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 120 }
    }
}
