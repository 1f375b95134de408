import QtQuick
import engine.kit

// The two ways to more energy: a video, and a purchase.
Dialog {
    id: root

    property string balance
    property string refillAmount

    component Offer: Well {
        property alias heading: headingLabel.text
        property int bolts: 1

        width: (parent.width - Theme.margin) / 2
        height: parent.height

        Label {
            id: headingLabel
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            size: Theme.fontHeading - 2
        }
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 170
            sprite: "ui/glow-white"
            tint: "#4cb9f5"
        }
        Art {
            x: parent.width / 2 - 84
            y: 76
            width: 72
            rotation: -20
            visible: parent.bolts > 1
            sprite: "currency/energy"
        }
        Art {
            x: parent.width / 2 + 12
            y: 76
            width: 72
            rotation: 20
            visible: parent.bolts > 1
            sprite: "currency/energy"
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 54; width: 100; sprite: "currency/energy" }
    }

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

        Offer {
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
        Offer {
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
