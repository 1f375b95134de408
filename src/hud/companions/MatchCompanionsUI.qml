pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The companions that came along, beside the tile guide: faded, with the rounds to wait, until they can be summoned.
Panel {
    id: root

    x: parent.width - width - Theme.margin - 64 - Theme.gap
    y: 92
    width: heads.width + 2 * Theme.gap
    height: 64

    Row {
        id: heads
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Rows {
            id: list
            objectName: "companions"

            signal chosen(int index)

            delegate: Tappable {
                id: head

                required property var row
                required property int index
                readonly property real shade: row.roundsLeft > 0 ? 0.5 : 1

                objectName: row.widget
                width: 52
                height: 52
                sound: "select"
                Accessible.role: Accessible.Button
                Accessible.name: row.name
                onTapped: list.chosen(index)

                Art { anchors.fill: parent; sprite: head.row.frame; opacity: head.shade }
                Art { anchors.centerIn: parent; width: 38; sprite: head.row.sprite; opacity: head.shade }
                Art { anchors { fill: parent; margins: -4 } visible: head.row.activated; sprite: "ui/round-selected" }
                Label {
                    objectName: head.row.widget + "Rounds"
                    anchors.centerIn: parent
                    visible: head.row.roundsLeft > 0
                    text: head.row.roundsLeft
                    size: Theme.fontHeading
                    outline: 3
                }
            }
        }
    }
}
