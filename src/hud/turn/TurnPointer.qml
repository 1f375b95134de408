import QtQuick
import engine.kit

// The arrow over the fighter on turn, with its tip at the origin.
Item {
    id: root

    Art {
        x: -width / 2
        width: 30
        sprite: "ui/turn-pointer"

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: -30; to: -38; duration: 450; easing.type: Easing.OutSine }
            NumberAnimation { to: -30; duration: 450; easing.type: Easing.InSine }
        }
    }
}
