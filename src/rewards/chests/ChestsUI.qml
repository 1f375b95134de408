import QtQuick
import engine.kit
import rewards.presentation

// The treasure room: the player's chests, one kind at a time on a pedestal.
Page {
    id: root

    property var chest: ({})
    property int total
    property bool opening: false
    property string openSeveralText

    title: "Chests"
    backdrop: "backdrops/store"
    corner: Amount { height: 56; sprite: "rewards/chest-wood"; text: "×" + root.total; size: Theme.fontHeading }

    ChestRewardItemUI {
        objectName: "pedestal"
        anchors { centerIn: parent; verticalCenterOffset: -72 }
        enabled: !root.opening
    }
    Item {
        anchors.fill: parent
        visible: !root.opening

        StockList { objectName: "chestKind"; height: parent.height }
        OddsPanel {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -44 }
            name: root.chest.name ?? ""
            description: root.chest.description ?? ""
            odds: root.chest.odds ?? ""

            GameButton { objectName: "rarityInfo"; width: parent.width; text: "All chances"; glyph: "info" }
        }
        Row {
            anchors { centerIn: parent; verticalCenterOffset: 216 }
            spacing: Theme.margin

            GameButton {
                objectName: "openChest"
                width: 220
                height: 76
                text: "Open"
                textSize: Theme.fontHeading + 2
                ramp: "gold"
            }
            GameButton {
                objectName: "openChests"
                width: 240
                height: 76
                visible: text !== ""
                text: root.openSeveralText
                ramp: "blue"
            }
        }
    }
}
