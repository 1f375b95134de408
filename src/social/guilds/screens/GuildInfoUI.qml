import QtQuick
import engine.kit

// The banner, the guild's facts and message, and the buttons that the player's rank allows.
Item {
    id: root

    property string guildId
    property string name
    property string members
    property int experience
    property string leader
    property string message
    property bool hasMessage

    anchors.fill: parent

    Banner {
        anchors.verticalCenter: parent.verticalCenter

        Label { anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom } text: root.guildId; size: Theme.fontSmall; color: Theme.textMuted }
    }
    Column {
        x: 348
        width: 684
        anchors.verticalCenter: parent.verticalCenter
        spacing: 20

        Item {
            width: parent.width
            height: 64

            Heading { anchors { fill: parent; rightMargin: 190 } text: root.name; size: Theme.fontTitle + 6; outline: 3 }
            GameButton { objectName: "renameGuild"; anchors.right: parent.right; text: "Rename"; glyph: "quill-ink" }
        }
        Row {
            spacing: 12

            GuildFact { caption: "Leader"; sprite: "glyph/crown:gold"; text: root.leader }
            GuildFact { caption: "Members"; sprite: "glyph/three-friends:teal"; text: root.members }
            GuildFact { caption: "Experience"; sprite: "rewards/experience"; text: root.experience }
        }
        Well {
            width: parent.width
            height: 136

            Label {
                anchors { fill: parent; margins: Theme.margin; rightMargin: 96 }
                verticalAlignment: Text.AlignVCenter
                text: root.message
                wrap: true
                size: Theme.fontHeading - 2
                color: root.hasMessage ? Theme.text : Theme.textMuted
            }
            GameButton {
                objectName: "editMessage"
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                glyph: "quill-ink"
                Accessible.name: "Edit message"
            }
        }
        Item {
            width: parent.width
            height: 64

            GameButton { objectName: "invitePlayer"; text: "Invite Player"; glyph: "envelope"; ramp: "green" }
            GameButton { objectName: "leaveGuild"; anchors.right: parent.right; text: "Leave"; glyph: "exit-door"; ramp: "red" }
        }
    }
}
