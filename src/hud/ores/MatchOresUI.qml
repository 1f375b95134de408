import QtQuick
import engine.kit

// The ores just mined, down the side of the turn order; on the result screen, their totals down its left edge.
Column {
    id: root

    property bool totals: false

    x: totals ? Theme.margin : 96
    y: totals ? 14 : 164
    spacing: Theme.gap

    Heading { visible: root.totals; text: "Mined"; outline: 2 }
    Rows {
        objectName: "minedOres"

        delegate: Panel {
            id: entry

            required property var row

            width: amount.width + 28
            height: 46
            solid: false
            opacity: row.fading ? 0 : 1

            Behavior on opacity { enabled: entry.opacity === 1; NumberAnimation { duration: 450 } }
            NumberAnimation on scale { running: entry.row.amount > 0; from: 1.5; to: 1; duration: 260; easing.type: Easing.OutBack }

            Amount { id: amount; anchors.centerIn: parent; sprite: entry.row.sprite; text: "+" + entry.row.amount; size: 22 }
        }
    }
}
