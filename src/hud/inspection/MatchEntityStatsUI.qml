pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import entities.figure
import hud.statuses
import items.cells
import items.orbs

// Everything about one fighter: who it is on the left, its numbers, statuses and gear on the right.
Dialog {
    id: root

    property alias portrait: face.sprite
    property string portraitFrame
    property string elo
    property int gearScore: 0
    property alias pet: petFigure.sprite
    property string tileName
    property alias tileDetails: tileText.text

    component Section: Heading { height: 28; size: Theme.fontBody }

    panelWidth: 1000
    panelHeight: 100 + Math.max(side.height, details.height)

    Column {
        id: side

        width: 320
        spacing: Theme.gap

        Well {
            width: parent.width
            height: Math.max(270, details.height - tileWell.height - side.spacing)

            Item {
                anchors { centerIn: parent; verticalCenterOffset: 12 }
                width: 240
                height: 240

                Art { anchors.centerIn: parent; width: 260; opacity: 0.35; sprite: "ui/glow" }
                Art { x: 40; y: 200; width: 160; height: 40; stretch: true; sprite: "ui/shadow" }
                Figure { objectName: "preview"; width: parent.width }
                Figure { id: petFigure; x: -40; y: 140; width: 100; flies: true; visible: sprite !== "" }
            }
            Item {
                x: 8
                y: 8
                width: 72
                height: 72

                Rectangle { anchors { fill: parent; margins: 2 } radius: 10; color: Theme.panelTop }
                Art { anchors.fill: parent; sprite: root.portraitFrame }
                Art { id: face; anchors.centerIn: parent; width: 60 }
            }
            Column {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                spacing: 4

                Badge { anchors.right: parent.right; ramp: "blue"; text: "Gear " + root.gearScore }
                Badge { anchors.right: parent.right; visible: root.elo !== ""; ramp: "violet"; text: "Elo " + root.elo }
            }
        }
        Well {
            id: tileWell

            width: parent.width
            height: tile.height + 16

            Column {
                id: tile

                x: 12
                y: 8

                Section { text: "Tile: " + root.tileName }
                Label { id: tileText; visible: text !== ""; width: side.width - 24; size: Theme.fontSmall; rich: true; wrap: true }
            }
        }
    }
    Column {
        id: details

        x: side.width + 20
        width: parent.width - x
        spacing: 4

        Grid {
            columns: 2
            spacing: 6

            Rows {
                objectName: "stats"

                Well {
                    id: stat

                    required property var row

                    width: (details.width - 6) / 2
                    height: 34

                    Label { x: 10; height: parent.height; size: Theme.fontSmall + 2; rich: true; text: stat.row.name; color: Theme.textMuted }
                    Label {
                        anchors { right: parent.right; rightMargin: 12 }
                        height: parent.height
                        text: stat.row.value
                        color: text.includes("+") ? Theme.textGood : text.includes("-") ? Theme.textBad : Theme.text
                    }
                }
            }
        }
        Section { visible: statuses.count > 0; text: "Statuses" }
        StatusList { id: statuses; objectName: "status"; width: parent.width }
        Section { visible: worn.count > 0; text: "Equipment" }
        Row {
            spacing: Theme.gap

            Rows {
                id: worn

                signal held(int index)

                objectName: "worn"

                ItemCell {
                    required property var row
                    required property int index

                    objectName: "worn" + index
                    width: 80
                    cell: row
                    holdable: true
                    onHeld: worn.held(index)
                }
            }
        }
        Section { visible: orbs.count > 0; text: "Orbs" }
        Row {
            spacing: 4

            Rows {
                id: orbs

                signal chosen(int index)

                objectName: "orbs"

                Tappable {
                    required property var row
                    required property int index

                    objectName: "orb" + index
                    width: 44
                    height: 44
                    sound: "select"
                    onTapped: orbs.chosen(index)

                    OrbIcon { anchors.fill: parent; orb: parent.row }
                }
            }
        }
        // What the orb that was tapped does; a tap on it puts it away.
        Tappable {
            id: passive

            property var orb: ({})
            property alias name: passiveName.text
            property alias description: passiveText.text

            objectName: "passiveDetails"
            visible: false
            width: parent.width
            height: Math.max(64, passiveText.y + passiveText.height + 8)
            pressedScale: 1
            onTapped: visible = false

            Well { anchors.fill: parent }
            OrbIcon { x: 8; y: 8; width: 48; orb: passive.orb }
            Label { id: passiveName; x: 66; y: 6; size: Theme.fontBody; color: Theme.textGold }
            Label { id: passiveText; x: 66; y: 34; width: parent.width - 76; size: Theme.fontSmall; rich: true; wrap: true }
        }
    }
}
