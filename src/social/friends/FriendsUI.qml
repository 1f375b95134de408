pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The friends, or those who ask to be, one to a row.
Page {
    id: root

    property bool showsFriends: true
    property int requests
    property string status

    corner: GameButton { objectName: "addFriend"; y: -4; text: "Add Friend"; glyph: "shaking-hands"; ramp: "green" }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 960
        height: parent.height

        Row {
            x: 24
            spacing: Theme.gap

            Tab { objectName: "friendsTab"; text: "Friends"; glyph: "three-friends"; alwaysNamed: true; current: root.showsFriends }
            Tab { objectName: "requestsTab"; text: "Requests"; glyph: "envelope"; alwaysNamed: true; current: !root.showsFriends; badge: root.requests || "" }
        }
        Panel {
            anchors { fill: parent; topMargin: 56 }
            ornate: true

            ScrollList {
                id: friends
                objectName: "friends"

                signal chosen(int index)
                signal accepted(int index)
                signal denied(int index)
                signal removed(int index)

                anchors { fill: parent; margins: Theme.margin; rightMargin: Theme.gap }
                delegate: ListRow {
                    id: entry

                    objectName: "friend" + index
                    height: 92
                    onTapped: friends.chosen(index)

                    ProfileCard { x: 10; anchors.verticalCenter: parent.verticalCenter; height: 76; player: entry.row; showsLevel: root.showsFriends }
                    Row {
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        spacing: 12

                        Label { height: 64; visible: root.showsFriends; text: entry.row.lastLogin; color: Theme.textMuted }
                        GameButton { objectName: "removeFriend" + entry.index; visible: root.showsFriends; glyph: "trash-can"; ramp: "red"; Accessible.name: "Remove"; onTapped: friends.removed(entry.index) }
                        GameButton { objectName: "denyFriend" + entry.index; visible: !root.showsFriends; width: 140; text: "Deny"; ramp: "red"; onTapped: friends.denied(entry.index) }
                        GameButton { objectName: "acceptFriend" + entry.index; visible: !root.showsFriends; width: 160; text: "Accept"; ramp: "green"; onTapped: friends.accepted(entry.index) }
                    }
                }
            }
            ListStatus { text: root.status; glyph: root.showsFriends ? "three-friends" : "envelope" }
        }
    }
}
