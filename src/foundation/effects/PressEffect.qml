import QtQuick
import engine.kit

// A ring that widens and fades.
Item {
    // Only a sight under the finger: it neither covers a widget nor is the interface that a touch lands on.
    readonly property bool isSeeThrough: true

    Rectangle {
        id: ring

        anchors.centerIn: parent
        width: 56
        height: 56
        radius: 28
        visible: ripple.running
        color: "transparent"
        border { width: 4; color: Theme.text }
    }
    ParallelAnimation {
        id: ripple

        objectName: "ripple"

        NumberAnimation { target: ring; property: "scale"; from: 0.3; to: 1; duration: 260; easing.type: Easing.OutCubic }
        NumberAnimation { target: ring; property: "opacity"; from: 0.7; to: 0; duration: 260 }
    }
}
