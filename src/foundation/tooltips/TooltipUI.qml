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
    property bool panelShown: false
    // The held view, and the one that the card stands beside, in canvas pixels.
    property var target: ({ x: 0, y: 0, width: 0, height: 0 })
    property var cardTarget: ({ x: 0, y: 0, width: 0, height: 0 })
    // Whole halves of the screen, which the target's middle is held against.
    readonly property int halfWidth: Math.floor(width / 2)
    readonly property int halfHeight: Math.floor(height / 2)
    readonly property real targetMiddleX: target.x + target.width / 2
    // Counted from the bottom of the screen, as the halves are.
    readonly property real targetRise: height - (target.y + target.height / 2)
    readonly property bool opensLeft: targetMiddleX >= halfWidth
    readonly property bool hangsDown: targetRise >= halfHeight
    readonly property bool hasCard: card.name !== undefined
    readonly property real cardMiddleX: cardTarget.x + cardTarget.width / 2
    readonly property real cardRise: height - (cardTarget.y + cardTarget.height / 2)
    // With a card, the tooltip rises from its corner only for a target well in the lower half.
    readonly property bool cardBelow: cardRise + 80 < height / 2
    readonly property bool panelHangsDown: hasCard ? !cardBelow : hangsDown
    // The target's corner that faces the middle of the screen.
    readonly property real cornerX: opensLeft ? target.x : target.x + target.width
    readonly property real cornerY: hangsDown ? target.y : target.y + target.height

    anchors.fill: parent
    onVisibleChanged: if (visible) fadeIn.restart()

    Item {
        id: panels

        anchors.fill: parent

        Panel {
            id: tooltip

            objectName: "tooltip"
            x: root.opensLeft ? root.cornerX - width : root.cornerX
            y: root.panelHangsDown ? root.cornerY : root.cornerY - height
            visible: root.panelShown && (root.title !== "" || root.body !== "")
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
        // Its middle stands two tooltip widths across from the target's, and one tooltip height up or down.
        SkillCard {
            objectName: "tooltipCard"
            x: root.cardMiddleX + (root.cardMiddleX >= root.halfWidth ? -2 : 2) * tooltip.width - width / 2
            y: root.cardTarget.y + root.cardTarget.height / 2 + (root.cardBelow ? -1 : 1) * tooltip.height - height / 2
            visible: root.hasCard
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
