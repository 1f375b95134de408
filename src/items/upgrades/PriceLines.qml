pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The rows of a price or a reward, from PriceItemUI::Describe, side by side.
Row {
    id: root

    property alias rows: lines.rows
    property int cellWidth: 104

    spacing: 6

    Rows {
        id: lines

        Well {
            id: line

            required property var row

            width: root.cellWidth
            height: 80

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4
                width: 48
                rotation: line.row.turn ?? 0
                sprite: line.row.icon
            }
            Label {
                anchors { fill: parent; margins: 4; topMargin: 52 }
                horizontalAlignment: Text.AlignHCenter
                text: line.row.text
                rich: true
                size: Theme.fontSmall + 1
            }
        }
    }
}
