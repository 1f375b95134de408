pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A column of stats from StatLines::Describe, each with its value and, where it has one, its next value.
Column {
    id: root

    property alias rows: lines.rows
    property int lineHeight: 36

    spacing: 4

    Rows {
        id: lines

        Well {
            id: line

            required property var row

            width: root.width
            height: root.lineHeight

            Art { x: 6; anchors.verticalCenter: parent.verticalCenter; width: root.lineHeight - 8; sprite: line.row.icon }
            Label {
                anchors { left: parent.left; leftMargin: root.lineHeight + 6; right: values.left; rightMargin: 4 }
                height: parent.height
                text: line.row.name
                size: Theme.fontBody - 2
                color: Theme.textMuted
            }
            Row {
                id: values
                anchors { right: parent.right; rightMargin: 10 }
                height: parent.height
                spacing: 6

                Label { height: parent.height; text: line.row.value; color: line.row.isPenalty ? Theme.textBad : Theme.text }
                Glyph { anchors.verticalCenter: parent.verticalCenter; visible: line.row.next !== ""; width: 16; name: "play-button"; ramp: "gold" }
                Label { height: parent.height; visible: text !== ""; text: line.row.next; color: Theme.textGood }
            }
        }
    }
}
