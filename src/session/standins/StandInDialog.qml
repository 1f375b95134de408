import QtQuick
import engine.kit

// The frame of every stand-in for an outside service: it says that it is one, and has "standInAccept" and "standInCancel".
Dialog {
    id: root

    property string notice
    property string acceptText
    property string cancelText: "Cancel"
    property bool canAccept: true
    default property alias middle: room.data

    closable: false
    panelWidth: 680
    panelHeight: 420

    content: [
        Item {
            id: room
            anchors { fill: parent; bottomMargin: 140 }
        },
        Well {
            anchors { left: parent.left; right: parent.right; bottom: buttons.top; bottomMargin: 12 }
            height: 56

            Label {
                anchors { fill: parent; margins: 6 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrap: true
                text: root.notice
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        },
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: Theme.margin

            GameButton { objectName: "standInCancel"; width: 220; visible: root.cancelText !== ""; text: root.cancelText }
            GameButton { objectName: "standInAccept"; width: 220; ramp: "green"; enabled: root.canAccept; text: root.acceptText }
        }
    ]
}
