pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// What the premium pass holds, and its price.
Dialog {
    id: root

    property int total
    property int reached

    title: "Premium Pass"
    panelWidth: 700
    panelHeight: 470

    Shine { anchors.centerIn: crown; width: 240 }
    Art { id: crown; x: 16; y: 4; width: 128; sprite: "glyph/jewel-crown:gold" }
    Label {
        x: 176
        y: 8
        width: parent.width - x
        height: 84
        wrap: true
        size: Theme.fontBody + 2
        text: `Buy it once to earn a second, richer reward at every level: ${root.total} in all.`
    }
    Label {
        x: 176
        y: 88
        visible: root.reached > 0
        size: Theme.fontBody + 2
        color: Theme.textGood
        text: `You can claim ${root.reached} of them right away!`
    }
    Well {
        y: 156
        width: parent.width
        height: 120

        Row {
            anchors.centerIn: parent
            spacing: 12

            Rows {
                objectName: "passContents"

                LootItemUI {
                    required property var row

                    width: 92
                    enabled: false
                    reward: row
                }
            }
        }
    }
    GameButton {
        objectName: "buyPass"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 260
        height: 72
        ramp: "gold"
        textSize: Theme.fontHeading
    }
}
