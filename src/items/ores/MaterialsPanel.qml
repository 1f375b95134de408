pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Every material of a list with its amount. Holding one explains it.
Dialog {
    id: root

    signal held(int index)

    panelWidth: grid.width + 48
    panelHeight: grid.height + 140

    Grid {
        id: grid
        columns: entries.count > 10 ? 6 : 5
        spacing: 10

        Rows {
            id: entries
            objectName: "materials"

            Tappable {
                id: entry

                required property var row
                required property int index

                objectName: "material" + index
                width: 112
                height: width
                holdable: true
                sound: ""
                onHeld: root.held(index)
                onVisibleChanged: if (visible && row.amount > 0) pop.restart()

                Art { anchors.fill: parent; sprite: entry.row.frame }
                Art {
                    id: icon
                    anchors.centerIn: parent
                    width: 84
                    sprite: entry.row.icon
                    opacity: entry.row.amount > 0 ? 1 : 0.5
                }
                Label {
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 8 }
                    text: entry.row.amount > 0 ? entry.row.amount : ""
                    outline: 2
                }
                PopIn { id: pop; target: icon; from: 0.4; duration: 250 + 25 * entry.index }
            }
        }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Hold a material to see where it is found."
        size: Theme.fontSmall + 2
        color: Theme.textMuted
    }
}
