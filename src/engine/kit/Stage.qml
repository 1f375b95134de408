import QtQuick

// The canvas: the layers that views are docked in, over the surface that takes the touches meant for the world.
Item {
    id: root

    // `phase` is a TouchPhase.
    signal worldTouched(int phase, point position)
    signal pinched(real factor)

    transformOrigin: Item.TopLeft

    Dock { name: "waiting"; anchors.fill: parent; visible: false }
    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => root.pinched(pinch.scale / pinch.previousScale)

        MouseArea {
            anchors.fill: parent
            onPressed: root.worldTouched(0, Qt.point(mouseX, mouseY))
            onPositionChanged: root.worldTouched(1, Qt.point(mouseX, mouseY))
            onReleased: root.worldTouched(2, Qt.point(mouseX, mouseY))
            onCanceled: root.worldTouched(3, Qt.point(mouseX, mouseY))
            onWheel: wheel => root.pinched(Math.pow(1.1, wheel.angleDelta.y / 120))
        }
    }
    Dock { name: "backdrop"; anchors.fill: parent }
    Dock { name: "world"; transformOrigin: Item.TopLeft }
    Dock { name: "hud"; anchors.fill: parent }
    Dock { name: "screen"; anchors.fill: parent }
    Dock { name: "popup"; anchors.fill: parent }
    Dock { name: "tooltip"; anchors.fill: parent }
    Dock { name: "guide"; anchors.fill: parent }
    Dock { name: "cover"; anchors.fill: parent }
    Dock { name: "alert"; anchors.fill: parent }
}
