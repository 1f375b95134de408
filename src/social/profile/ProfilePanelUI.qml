import QtQuick
import engine.kit
import social.widgets

// The player's card at the top left of the main menu.
Tappable {
    id: root

    property string name
    property var avatar: ({})
    property string levelText
    property var experience: ({})
    property string rating
    property bool member
    property bool highlighted

    objectName: "profileCard"
    anchors.fill: parent
    pressedScale: 0.98

    Panel {
        x: 64
        y: 6
        width: parent.width - x
        height: 72
        trim: root.highlighted ? Theme.textGold : Theme.line

        Label { anchors { left: parent.left; right: rating.left; leftMargin: 26; rightMargin: 6 } y: 6; height: 28; text: root.name; outline: 2 }
        Amount {
            id: rating

            anchors { right: parent.right; rightMargin: 12 }
            y: 8
            sprite: "glyph/crossed-swords:gold"
            text: root.rating
            size: Theme.fontSmall
            color: Theme.textGold
        }
        Bar {
            objectName: "experienceBar"
            x: 24
            y: 37
            width: parent.width - 34
            ramp: "violet"
            value: root.experience.value ?? 0
            maximum: root.experience.maximum ?? 0
            text: root.experience.text ?? ""
        }
        Badge { x: parent.width - width + 8; y: -10; visible: root.highlighted; text: "!" }
    }
    Portrait {
        width: 82
        avatar: root.avatar

        Art { x: -10; y: -8; width: 36; visible: root.member; sprite: "rewards/membership" }
        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 16; text: root.levelText; ramp: "violet" }
    }
}
