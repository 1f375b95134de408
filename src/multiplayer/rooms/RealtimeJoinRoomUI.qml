pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The rooms that players opened themselves, a row each, with the way to open one of the player's own.
Dialog {
    id: root

    property string status
    property bool refreshing: false
    property bool joining: false

    title: "Rooms"
    panelWidth: 720
    panelHeight: 520

    Well {
        id: board

        width: parent.width
        height: parent.height - actions.height - Theme.margin

        ScrollList {
            id: rooms
            objectName: "roomRows"

            signal chosen(int index)

            anchors { fill: parent; margins: 10 }
            spacing: Theme.gap
            delegate: Panel {
                id: item

                required property var row
                required property int index

                width: rooms.width
                height: 72

                Column {
                    x: 20
                    anchors.verticalCenter: parent.verticalCenter

                    Label { text: item.row.name; size: Theme.fontHeading }
                    Label { text: item.row.mode; size: Theme.fontSmall + 2; color: Theme.textMuted }
                }
                Amount {
                    anchors { right: join.left; rightMargin: 28; verticalCenter: parent.verticalCenter }
                    sprite: "glyph/two-shadows:gold"
                    text: item.row.players
                    size: 24
                }
                GameButton {
                    id: join

                    objectName: "joinRoom" + item.index
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    width: 140
                    enabled: !root.joining
                    text: "Join"
                    ramp: "green"
                    onTapped: rooms.chosen(item.index)
                }
            }
        }
        Label {
            anchors.centerIn: parent
            visible: root.status !== ""
            text: root.status
            size: Theme.fontHeading
            color: Theme.textMuted
        }
    }
    Row {
        id: actions

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.margin

        GameButton { objectName: "refreshRooms"; width: 220; enabled: !root.refreshing; text: "Refresh"; glyph: "cycle" }
        GameButton { objectName: "createRoom"; width: 220; text: "Create"; glyph: "hammer-drop"; ramp: "gold" }
    }
    Item {
        anchors.fill: parent
        visible: root.joining

        Blocker {}
        BusyMark { anchors.centerIn: parent }
    }
}
