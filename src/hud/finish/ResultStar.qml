import QtQuick
import engine.kit

// The socket of a star; an earned one slams into it with a flash.
Item {
    id: root

    property bool earned: false
    property bool animated: true

    height: width
    onEarnedChanged: if (earned && animated) land.restart()

    Art { id: flash; anchors.centerIn: parent; width: root.width * 2; opacity: 0; sprite: "ui/glow" }
    Art { anchors.fill: parent; sprite: "ui/star"; grey: true; tint: "#4a4f80" }
    Art { id: star; anchors.fill: parent; visible: root.earned; sprite: "ui/star" }
    ParallelAnimation {
        id: land
        PopIn { target: star; from: 2.6; duration: 300 }
        NumberAnimation { target: star; property: "rotation"; from: -60; to: 0; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: flash; property: "opacity"; from: 1; to: 0; duration: 650; easing.type: Easing.InCubic }
    }
}
