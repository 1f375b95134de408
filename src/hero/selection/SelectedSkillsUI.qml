pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import foundation.input

// The seven skill slots on either side of the hero, and the count of their types at the hero's feet.
Item {
    id: root

    readonly property real pitch: Math.min(124, (height - 24) / 4)
    readonly property real firstY: (height - 3 * pitch - 84) / 2

    anchors.fill: parent

    Rows {
        id: slots
        objectName: "skillSlots"

        signal dropped(int from, int to)
        signal chosen(int skillId)

        DragSlot {
            id: cell

            required property var row
            required property int index
            readonly property int skillId: row.id

            objectName: "skillSlot" + index
            x: index < 4 ? 2 : root.width - width - 2
            y: root.firstY + index % 4 * root.pitch
            width: 84
            height: 84
            slot: index
            draggable: skillId >= 0
            sound: ""
            onDropped: (from, to) => slots.dropped(from, to)
            onTapped: if (draggable) slots.chosen(skillId)
            onSkillIdChanged: if (visible && skillId >= 0) landing.restart()

            ItemFrame {
                id: frame
                width: 84
                enabled: false
                sprite: cell.row.sprite
                rarity: cell.row.rarity
                slotGlyph: "spell-book"
            }
            Badge { x: -4; y: -4; text: cell.index + 1; ramp: "slate" }
            PopIn { id: landing; target: frame; from: 1.4; duration: 300 }
        }
    }
    GameButton {
        objectName: "resetSkills"
        x: root.width - width - 2
        y: root.firstY + 3 * root.pitch + 8
        width: 84
        text: "Reset"
        textSize: Theme.fontSmall + 2
        ramp: "red"
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
        spacing: 2

        Rows {
            objectName: "skillTypes"

            Art {
                id: type

                required property var row

                width: 44
                sprite: "ui/medallion"

                Art { anchors.centerIn: parent; width: 28; sprite: type.row.sprite }
                Badge { x: 22; y: -10; visible: type.row.amount > 1; text: type.row.amount; ramp: "blue" }
            }
        }
    }
}
