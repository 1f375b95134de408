import QtQuick
import engine.kit
import social.widgets

// A member's card, rank and experience and, when `managed`, a leader's buttons.
Dialog {
    id: root

    property var player: ({})
    property var rank: ({})
    property int experience
    property bool managed

    title: "Member"
    panelWidth: 620
    panelHeight: managed ? 392 : 304

    ProfileCard { width: parent.width; player: root.player }
    Well {
        y: 128
        width: parent.width
        height: 68

        Amount { x: 24; anchors.verticalCenter: parent.verticalCenter; sprite: root.rank.icon ?? ""; text: root.rank.name ?? ""; size: Theme.fontHeading }
        Amount { anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } sprite: "rewards/experience"; text: root.experience; size: Theme.fontHeading }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: root.managed
        spacing: Theme.margin

        GameButton { objectName: "kick"; width: 180; text: "Kick"; ramp: "red" }
        GameButton { objectName: "demote"; width: 180; text: "Demote" }
        GameButton { objectName: "promote"; width: 180; text: "Promote"; ramp: "green" }
    }
}
