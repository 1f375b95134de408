pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The last lines of the event feed, the newest at the bottom.
Dialog {
    title: "Events"
    panelWidth: 760
    panelHeight: Math.min(700, height - 64)

    ScrollList {
        id: lines
        objectName: "feedLines"

        anchors.fill: parent
        spacing: 4
        delegate: Well {
            id: cell

            required property var row

            width: lines.width
            height: 44

            Label { anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin } text: cell.row.text; rich: true }
        }
    }
}
