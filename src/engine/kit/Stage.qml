import QtQuick
import engine.quick

// The canvas: the layers that views are docked in, over the surface that takes the touches meant for the world.
Item {
    id: root

    // `phase` is a TouchPhase, `finger` tells one finger from another.
    signal worldTouched(int phase, point position, int finger)
    signal wheeled(real notches)

    transformOrigin: Item.TopLeft

    Dock { name: "waiting"; anchors.fill: parent; visible: false }
    // Views made ahead of their scene, out of sight until it comes.
    Dock { name: "held"; anchors.fill: parent; visible: false }
    // The mouse is one more finger. The touch area above leaves it to this one, since it keeps the touch points that it
    // makes for a mouse for as long as the program runs.
    MouseArea {
        readonly property int finger: -1

        anchors.fill: parent
        onPressed: root.worldTouched(0, Qt.point(mouseX, mouseY), finger)
        onPositionChanged: root.worldTouched(1, Qt.point(mouseX, mouseY), finger)
        onReleased: root.worldTouched(2, Qt.point(mouseX, mouseY), finger)
        onCanceled: root.worldTouched(3, Qt.point(mouseX, mouseY), finger)
    }
    MultiPointTouchArea {
        function report(phase: int, points: var) {
            for (const point of points)
                root.worldTouched(phase, Qt.point(point.x, point.y), point.pointId)
        }

        anchors.fill: parent
        mouseEnabled: false
        onPressed: points => report(0, points)
        onUpdated: points => report(1, points)
        onReleased: points => report(2, points)
        onCanceled: points => report(3, points)

        WheelHandler {
            target: null
            onWheel: event => root.wheeled(event.angleDelta.y / 120)
        }
    }
    Dock { name: "backdrop"; anchors.fill: parent }
    Dock {
        name: "world"
        transformOrigin: Item.TopLeft

        // Beneath every other view of the world.
        FlatLayer {
            z: -1e9

            Dock { name: "ground" }
        }
    }
    Dock { name: "hud"; anchors.fill: parent }
    Dock { name: "screen"; anchors.fill: parent }
    Dock { name: "popup"; anchors.fill: parent }
    Dock { name: "tooltip"; anchors.fill: parent }
    Dock { name: "guide"; anchors.fill: parent }
    Dock { name: "cover"; anchors.fill: parent }
    Dock { name: "alert"; anchors.fill: parent }
}
