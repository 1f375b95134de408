pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The members, one to a row, with their ranks.
Item {
    id: root

    property string heading

    anchors.fill: parent

    Heading { x: Theme.gap; height: 36; text: root.heading }
    ScrollList {
        id: members
        objectName: "members"

        signal chosen(int index)

        anchors { fill: parent; topMargin: 44 }
        delegate: ListRow {
            id: entry

            objectName: "member" + index
            onTapped: members.chosen(index)

            Art { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; sprite: entry.row.rank.icon }
            Label { anchors { fill: parent; leftMargin: 86; rightMargin: 220 } text: entry.row.name; size: Theme.fontBody + 4; outline: 2 }
            Label { x: parent.width - 200; anchors.verticalCenter: parent.verticalCenter; text: entry.row.rank.name; size: Theme.fontBody + 4; color: Theme.textMuted }
        }
    }
}
