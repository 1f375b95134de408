pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// Invitations or applications, one to a row, or the `status` that says why there are none.
Item {
    id: root

    property string status

    anchors.fill: parent

    ScrollList {
        id: requests
        objectName: "requests"

        signal chosen(int index)
        signal deleted(int index)

        anchors.fill: parent
        delegate: ListRow {
            id: entry

            objectName: "request" + index
            height: 88
            onTapped: requests.chosen(index)

            Glyph { x: 14; anchors.verticalCenter: parent.verticalCenter; width: 56; name: "envelope"; ramp: "snow" }
            Label { x: 84; anchors.verticalCenter: parent.verticalCenter; width: 460; height: 36; text: entry.row.name; size: Theme.fontBody + 4; outline: 2 }
            Row {
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                spacing: 12

                Label { height: 64; text: entry.row.expires; color: Theme.textMuted }
                GameButton { objectName: "acceptRequest" + entry.index; width: 160; text: "Accept"; ramp: "green"; onTapped: requests.chosen(entry.index) }
                GameButton { objectName: "deleteRequest" + entry.index; glyph: "trash-can"; ramp: "red"; Accessible.name: "Delete"; onTapped: requests.deleted(entry.index) }
            }
        }
    }
    ListStatus { text: root.status; glyph: "envelope" }
}
