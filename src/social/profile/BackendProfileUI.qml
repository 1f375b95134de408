pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import entities.figure
import items.cells
import social.widgets

// A player's hero on the left; their card, ratings and gear on the right. A `status` takes the place of the details.
Dialog {
    id: root

    property string status
    property var player: ({})
    property var classic: ({})
    property var skill: ({})
    property string hero
    property int gearScore

    title: "Profile"
    panelWidth: 1000
    panelHeight: 520

    ProfileCard { x: root.status ? (parent.width - width) / 2 : 352; visible: root.player.name !== undefined; player: root.player }
    ListStatus { anchors.verticalCenterOffset: 40; text: root.status; glyph: "visored-helm" }

    Item {
        anchors.fill: parent
        visible: root.status === ""
        onVisibleChanged: if (visible) figure.play("cheer")

        Well {
            width: 328
            height: parent.height

            Art { anchors.centerIn: parent; width: 320; sprite: "ui/glow"; opacity: 0.5 }
            Art { anchors.horizontalCenter: parent.horizontalCenter; y: figure.y + figure.feet.y - 26; width: 200; height: 48; sprite: "ui/shadow"; stretch: true }
            Figure { id: figure; anchors.centerIn: parent; width: 328; sprite: root.hero }
        }
        Row {
            x: 352
            y: 136
            spacing: 12

            ProfileScore { caption: "Classic Rating"; sprite: root.classic.league ?? ""; value: root.classic.score ?? 0 }
            ProfileScore { caption: "Skill Rating"; sprite: root.skill.league ?? ""; value: root.skill.score ?? 0 }
            ProfileScore { caption: "Gear Score"; sprite: "glyph/anvil:steel"; value: root.gearScore }
        }
        Heading { x: 352; y: 256; text: "Equipment" }
        Row {
            x: 352
            y: 300
            spacing: 6

            Rows {
                id: slots
                objectName: "slots"

                signal inspected(int index)

                delegate: ItemCell {
                    required property var row
                    required property int index

                    objectName: row.name
                    cell: row.cell
                    holdable: true
                    onHeld: slots.inspected(index)
                }
            }
        }
        Label { x: 352; y: 392; text: "Hold an item to read about it"; size: Theme.fontSmall; color: Theme.textMuted }
    }
}
