import QtQuick
import engine.quick

// The base of everything that can be tapped. When `holdable`, a long press raises `held` in place of `tapped`.
MouseArea {
    id: root

    property bool holdable: false
    property string sound: "click"
    // How far it shrinks under the finger.
    property real pressedScale: Theme.pressedScale
    property bool wasHeld: false

    signal tapped
    signal held
    signal down
    signal up(bool wasLong)

    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    scale: pressed ? pressedScale : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }

    onPressed: {
        wasHeld = false
        down()
    }
    onReleased: up(wasHeld)
    // A list took the press over to scroll, so this was no tap.
    onCanceled: up(true)
    onClicked: {
        if (wasHeld)
            return
        Sound.play(sound)
        tapped()
    }

    Timer {
        interval: Theme.holdMs
        running: root.holdable && root.pressed
        onTriggered: {
            root.wasHeld = true
            root.held()
        }
    }
}
