import QtQuick
import engine.kit

// A button that raises something, with an arrow that tells whether the player can pay.
GameButton {
    id: root

    property bool affordable: false

    ramp: "blue"

    Glyph {
        x: parent.width - 26
        y: -10
        width: 34
        name: "upgrade"
        ramp: root.affordable ? "green" : "red"
    }
}
