import QtQuick
import foundation.cards

// A skill card on its own, for the test of its info rows.
Item {
    width: 400
    height: 500

    SkillCard {
        objectName: "card"
        anchors.fill: parent
    }
}
