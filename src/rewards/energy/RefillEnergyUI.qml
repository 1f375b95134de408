import QtQuick
import engine.kit

// The two ways to more energy: a video, and a purchase.
Dialog {
    id: root

    property string balance
    property string refillAmount

    title: "Refill Energy"
    panelHeight: 440

    Amount {
        anchors.horizontalCenter: parent.horizontalCenter
        sprite: "currency/energy"
        text: root.balance + "  ·  recharges by itself over time"
        color: Theme.textMuted
    }
    Row {
        anchors { fill: parent; topMargin: 48 }
        spacing: Theme.margin

        EnergyOffer {
            heading: "Watch a video"

            Bar {
                objectName: "energyVideoCooldown"
                x: 20
                y: 180
                width: parent.width - 40
                height: 14
                ramp: "blue"
                visible: value > 0
            }
            GameButton {
                objectName: "energyVideo"
                x: 20
                y: 208
                width: parent.width - 40
                ramp: "blue"
                glyph: "clapperboard"
            }
        }
        EnergyOffer {
            heading: "Energy Recharge"
            bolts: 3

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 166
                text: root.refillAmount
                size: Theme.fontHeading
                color: Theme.textGood
            }
            GameButton { objectName: "buyEnergy"; x: 20; y: 208; width: parent.width - 40; ramp: "gold" }
        }
    }
}
