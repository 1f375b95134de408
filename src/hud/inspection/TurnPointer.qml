import QtQuick
import engine.kit

// The arrow over the fighter on turn, with its tip at the origin.
Item {
    id: root

    Art {
        x: -width / 2
        width: 40
        sprite: "ui/turn-pointer"

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: -36; to: -46; duration: 450; easing.type: Easing.OutSine }
            NumberAnimation { to: -36; duration: 450; easing.type: Easing.InSine }
        }
    }
}
