import QtQuick
import engine.kit

// The question mark on the main menu. It is marked while the introduction is unfinished.
GameButton {
    id: root

    property bool attention: false

    objectName: "howToPlay"
    glyph: "help"
    textSize: 24
    Accessible.name: "How to play"

    Badge { x: 44; y: -6; visible: root.attention; text: "!" }
}
