pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import foundation.layout

// The fifteen slots of saved builds, each with its hero and skills.
Page {
    title: "Saved Builds"
    corner: GameButton { objectName: "buildsHelp"; glyph: "help"; Accessible.name: "Help" }

    Grid {
        id: grid

        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height, 720)
        columns: 5
        spacing: 12

        GridLayoutAspectFitter { grid: grid }

        Rows {
            id: slots
            objectName: "buildSlots"

            signal chosen(int slot)
            signal held(int slot)

            Tappable {
                id: slot

                required property var row
                required property int index
                readonly property bool filled: row.filled
                readonly property int lines: Math.ceil(slots.count / grid.columns)

                objectName: "buildSlot" + index

                width: (grid.width - (grid.columns - 1) * grid.spacing) / grid.columns
                height: (grid.height - (lines - 1) * grid.spacing) / lines
                holdable: filled
                onTapped: slots.chosen(index)
                onHeld: slots.held(index)
                onFilledChanged: if (visible) flip.restart()

                Panel {
                    id: face

                    anchors.fill: parent
                    trim: slot.filled ? Theme.brass : Theme.line
                    topColor: slot.filled ? Theme.ramps.violet[2] : Theme.well

                    Glyph {
                        anchors { centerIn: parent; verticalCenterOffset: -16 }
                        width: 48
                        visible: !slot.filled
                        name: "health-normal"
                        ramp: "slate"
                    }
                    Art {
                        x: 2
                        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -18 }
                        width: 120
                        sprite: slot.row.hero ?? ""
                    }
                    Flow {
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter; verticalCenterOffset: -16 }
                        width: 108

                        Repeater {
                            model: slot.row.skills ?? []

                            Art {
                                required property string modelData

                                width: 36
                                sprite: modelData
                            }
                        }
                    }
                    Label {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                        horizontalAlignment: Text.AlignHCenter
                        text: slot.row.name
                        color: slot.filled ? Theme.textGold : Theme.textMuted
                        outline: 2
                    }
                }
                PopIn { id: flip; target: face; from: 0.6; duration: 340 }
            }
        }
    }
}
