import QtQuick
import engine.kit

// Sells more inventory slots, for gems or for money.
Dialog {
    id: root

    property int slotsAdded

    title: "More Room"
    panelHeight: 400

    Art { anchors.horizontalCenter: parent.horizontalCenter; width: 150; sprite: "rewards/bag" }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        text: `+${root.slotsAdded} inventory slots`
        size: Theme.fontHeading
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.margin

        GameButton { objectName: "buySlotsForGems"; width: 220; ramp: "gold"; costSprite: "currency/gems" }
        GameButton { objectName: "buySlotsForMoney"; width: 220; ramp: "green" }
    }
}
