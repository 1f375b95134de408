pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A column of stats from StatLines::Describe, each with its value and, where it has one, its next value in green on a
// second line, the value itself then in white.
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

            readonly property bool hasNext: line.row.next !== ""

            width: root.width
            height: hasNext ? Math.max(root.lineHeight, 52) : root.lineHeight

            Art { x: 6; anchors.verticalCenter: parent.verticalCenter; width: root.lineHeight - 8; sprite: line.row.icon }
            Label {
                anchors { left: parent.left; leftMargin: root.lineHeight + 6; right: values.left; rightMargin: 4 }
                height: parent.height
                text: line.row.name
                size: Theme.fontBody - 2
                color: Theme.textMuted
            }
            Column {
                id: values
                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }

                Label {
                    anchors.right: parent.right
                    text: line.row.value
                    color: line.row.valueColor ?? (line.hasNext ? Theme.text : line.row.isPenalty ? Theme.textBad : Theme.text)
                }
                Label { anchors.right: parent.right; visible: line.hasNext; text: line.row.next; color: "#59d473" }
            }
        }
    }
}
