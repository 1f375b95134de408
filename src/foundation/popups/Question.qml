import QtQuick
import engine.kit

// A title, a few words, an optional line of `details`, and the buttons that answer them.
Dialog {
    id: root

    property string text
    property string details
    property string confirmName: "confirm"

    closable: false
    panelWidth: 620
    panelHeight: Math.max(280, words.height + 210)

    Column {
        id: words

        y: (parent.height - buttons.height - height) / 2 - Theme.gap
        width: parent.width
        spacing: Theme.margin

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            size: Theme.fontBody + 2
            rich: true
            wrap: true
        }
        Well {
            width: parent.width
            height: 56
            visible: root.details !== ""

            Label {
                anchors { fill: parent; margins: Theme.gap }
                horizontalAlignment: Text.AlignHCenter
                text: root.details
                color: Theme.textGold
            }
        }
    }
    Row {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 24

        GameButton { objectName: "cancel"; width: 220; text: "No"; sound: "back" }
        GameButton { objectName: root.confirmName; width: 220; text: "Yes"; ramp: "green"; sound: "confirm" }
    }
}
