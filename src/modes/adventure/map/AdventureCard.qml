import QtQuick
import engine.kit

// The main menu's way into the adventure: where the player has got to, and who waits there.
Item {
    id: root

    property string place
    property string stars
    property string backdrop
    property string boss
    property string minion

    anchors.fill: parent

    Tappable {
        id: card
        objectName: "adventureButton"

        anchors.fill: parent
        pressedScale: 0.98
        Accessible.name: "Adventure"

        Panel {
            anchors.fill: parent
            ornate: true

            Item {
                anchors { fill: parent; margins: 4 }
                clip: true

                Art { anchors.fill: parent; sprite: root.backdrop; cover: true }
                Rectangle {
                    width: parent.width * 0.7
                    height: parent.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.55) }
                        GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0) }
                    }
                }
                Art {
                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: -6 }
                    width: Math.min(230, parent.height + 4)
                    sprite: root.boss
                    mirror: true
                }
                Art {
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 140; bottomMargin: -2 }
                    width: 96
                    sprite: root.minion
                    mirror: true
                }
            }
        }
        Column {
            x: 22
            y: 10

            Label { height: 46; text: "Adventure"; title: true; size: 38; outline: 3 }
            Label { text: root.place; outline: 2 }
            Amount { sprite: "ui/star"; text: root.stars; size: Theme.fontSmall + 2; color: Theme.textGold }
        }
        GameButton {
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 20; bottomMargin: 12 }
            objectName: "adventurePlay"
            width: 196
            height: Math.min(76, root.height - 124)
            ramp: "gold"
            text: "Play"
            textSize: Theme.fontHeading + 2
            onTapped: card.tapped()
        }
    }
}
