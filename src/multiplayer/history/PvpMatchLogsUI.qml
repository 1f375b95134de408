pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The list of past ranked matches.
Dialog {
    id: root

    property bool empty: false

    panelWidth: 720
    panelHeight: Math.min(700, height - 64)

    ScrollList {
        id: matches
        objectName: "matches"

        anchors.fill: parent
        delegate: Well {
            id: cell

            required property var row

            width: matches.width
            height: 64

            Glyph { x: 12; y: 12; width: 40; name: cell.row.win ? "laurels-trophy" : "shattered-sword"; ramp: cell.row.win ? "gold" : "slate" }
            Label { x: 64; width: 330; height: parent.height; text: cell.row.opponent; size: Theme.fontHeading - 2 }
            Label { x: 400; width: 170; height: parent.height; text: cell.row.result; rich: true; size: Theme.fontHeading - 2 }
            Label {
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                text: cell.row.time
                color: Theme.textMuted
            }
        }
    }
    Column {
        anchors.centerIn: parent
        visible: root.empty
        spacing: Theme.margin

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 96; name: "scroll-unfurled"; ramp: "slate" }
        Label { text: "No matches yet"; size: Theme.fontHeading; color: Theme.textMuted }
    }
}
