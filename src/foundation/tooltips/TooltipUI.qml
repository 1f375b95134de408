import QtQuick
import engine.kit
import foundation.cards

// A tooltip, and perhaps a skill card, on the side of the target that faces the middle of the screen.
Item {
    id: root

    property string title
    property int number: -1
    property color titleColor: Theme.line
    property string body
    property var card: ({})
    property real targetX
    property real targetY
    property real targetWidth
    property real targetHeight
    readonly property bool opensLeft: targetX + targetWidth / 2 >= width / 2
    readonly property bool opensDown: targetY + targetHeight / 2 <= height / 2

    // Keeps a length that begins at `start` on a screen of size `room`.
    function onScreen(start: real, length: real, room: real): real {
        return Math.round(Math.max(Theme.gap, Math.min(start, room - length - Theme.gap)))
    }

    anchors.fill: parent
    onVisibleChanged: if (visible) fadeIn.restart()

    Row {
        id: panels

        x: root.onScreen(root.opensLeft ? root.targetX - width : root.targetX + root.targetWidth, width, root.width)
        y: root.onScreen(root.opensDown ? root.targetY : root.targetY + root.targetHeight - height, height, root.height)
        spacing: Theme.gap
        layoutDirection: root.opensLeft ? Qt.RightToLeft : Qt.LeftToRight

        Panel {
            objectName: "tooltip"
            visible: root.title !== "" || root.body !== ""
            width: 320
            height: root.body ? text.y + text.implicitHeight + 16 : 52
            solid: false
            trim: root.titleColor

            Rectangle {
                x: 6
                y: 6
                width: parent.width - 12
                height: 40
                radius: 9
                color: Qt.tint(Theme.well, Qt.alpha(root.titleColor, 0.45))

                Label {
                    anchors { fill: parent; leftMargin: 10; rightMargin: score.visible ? score.width + 20 : 10 }
                    text: root.title
                    rich: true
                    title: true
                    size: Theme.fontBody + 2
                    outline: 2
                }
                Label {
                    id: score

                    objectName: "tooltipNumber"
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    visible: root.number >= 0
                    text: root.number
                    color: Theme.textGold
                    outline: 2
                }
            }
            Label {
                id: text

                x: 16
                y: 54
                width: parent.width - 32
                text: root.body
                rich: true
                wrap: true
                size: Theme.fontSmall + 2
            }
        }
        SkillCard {
            objectName: "tooltipCard"
            visible: root.card.name !== undefined
            card: root.card
        }
    }
    NumberAnimation {
        id: fadeIn

        target: panels
        property: "opacity"
        from: 0
        to: 1
        duration: Theme.pressMs
    }
}
