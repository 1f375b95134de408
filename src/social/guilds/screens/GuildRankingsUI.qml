pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The guilds by experience, or the `status` that says why there are none.
Item {
    id: root

    property string status

    anchors.fill: parent

    ScrollList {
        objectName: "guilds"
        anchors.fill: parent
        delegate: ListRow {
            id: entry

            acceptedButtons: Qt.NoButton
            cursorShape: Qt.ArrowCursor

            Placement { x: 12; anchors.verticalCenter: parent.verticalCenter; rank: entry.index + 1 }
            Label { anchors { fill: parent; leftMargin: 88; rightMargin: 380 } text: entry.row.name; size: Theme.fontBody + 4; outline: 2 }
            Amount { x: parent.width - 360; anchors.verticalCenter: parent.verticalCenter; sprite: "glyph/three-friends:teal"; text: entry.row.members; size: Theme.fontBody + 4 }
            Amount { x: parent.width - 200; anchors.verticalCenter: parent.verticalCenter; sprite: "rewards/experience"; text: entry.row.experience; size: Theme.fontBody + 4; color: Theme.textGold }
        }
    }
    ListStatus { text: root.status; glyph: "podium" }
}
