import QtQuick
import foundation.cards

// The card of the skill that the player holds a finger on, above the bar.
Item {
    anchors.fill: parent

    SkillCard {
        objectName: "heldCard"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 124 }
    }
}
