import QtQuick
import engine.kit

// The gem at the heart of the menu's divider: it kindles while a reward waits on the menu.
Item {
    id: root
    objectName: "menuKnob"

    property string sprite: "ui/knob-off"

    width: 40
    height: 40

    Art {
        anchors.centerIn: parent
        width: 40
        height: 40
        sprite: root.sprite
    }
}
