import QtQuick
import engine.kit

// A ring that spreads over the ground as far as a status reaches.
Item {
    id: root

    property alias sprite: ring.sprite
    property int tiles: 1

    Art {
        id: ring

        anchors.centerIn: parent
        width: (2 * root.tiles + 1) * 96
        height: width * 0.75
        stretch: true
    }
    ParallelAnimation {
        objectName: "play"

        NumberAnimation { target: ring; property: "scale"; from: 0.1; to: 1; duration: 500; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.InCubic }
    }
}
