import QtQuick
import engine.kit

// The time left in the turn, as a bar across the foot of the end-turn button, and the number that warns of its end.
Item {
    id: root

    property bool mine: false
    property int alertSeconds: 0

    anchors.fill: parent
    z: 1

    Bar {
        id: bar
        objectName: "turnTime"
        x: parent.width - width - 24
        y: parent.height - height - 10
        width: 128
        eased: false
        ramp: !root.mine ? "iron" : value <= root.alertSeconds ? "red" : "gold"

        Glyph { x: -22; y: -5; width: 36; name: "stopwatch" }
    }
    Label { id: alert; anchors.centerIn: parent; opacity: 0; text: root.alertSeconds; size: 160; color: Theme.textBad; outline: 6 }
    ParallelAnimation {
        objectName: "alert"
        onStopped: alert.opacity = 0
        PopIn { target: alert; from: 1.8; duration: 350 }
        NumberAnimation { target: alert; property: "opacity"; from: 1; to: 0; duration: 1200; easing.type: Easing.InQuart }
    }
}
