import QtQuick
import foundation.cards

// The card of the skill that the player holds a finger on, above the bar and one card's width right of its left edge.
Item {
    id: root

    property real barX: 0

    anchors.fill: parent

    SkillCard {
        objectName: "heldCard"
        // A narrow window keeps the whole card on screen.
        x: Math.min(root.barX + width, root.width - width)
        anchors { bottom: parent.bottom; bottomMargin: 124 }
    }
}
