pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// The packs of skills, side by side, of which the player keeps one.
Dialog {
    title: "Choose a free pack"
    panelWidth: 1120
    panelHeight: 560

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -12
        text: "How do you like to fight? Hold a skill to read it."
        color: Theme.textMuted
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.margin

        Rows {
            id: packs
            objectName: "packs"

            signal picked(int index)
            signal inspect(int index, int skill, string widget)

            Panel {
                id: pack

                required property var row
                required property int index

                width: 254
                height: 430

                Art { x: 7; y: 22; width: 240; sprite: "ui/glow"; opacity: 0.5 }
                Art { x: 27; y: 44; width: 200; sprite: pack.row.sprite }
                Label {
                    x: 12
                    y: 10
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    text: pack.row.name
                    title: true
                    size: Theme.fontHeading - 2
                    outline: 2
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 256
                    spacing: 4

                    Repeater {
                        model: pack.row.contents

                        LootItemUI {
                            required property var modelData
                            required property int index

                            objectName: `pack${pack.index}Skill${index}`
                            width: 72
                            reward: modelData
                            holdable: true
                            onHeld: packs.inspect(pack.index, index, objectName)
                        }
                    }
                }
                GameButton {
                    objectName: "pickPack" + pack.index
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
                    width: 200
                    ramp: "green"
                    text: "Choose"
                    onTapped: packs.picked(pack.index)
                }
            }
        }
    }
}
