import QtQuick
import engine.kit

// One way to more energy: its heading over a glowing bolt, or three.
Well {
    id: offer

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
        visible: offer.bolts > 1
        sprite: "currency/energy"
    }
    Art {
        x: parent.width / 2 + 12
        y: 76
        width: 72
        rotation: 20
        visible: offer.bolts > 1
        sprite: "currency/energy"
    }
    Art { anchors.horizontalCenter: parent.horizontalCenter; y: 54; width: 100; sprite: "currency/energy" }
}
