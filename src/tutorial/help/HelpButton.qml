import QtQuick
import engine.kit

// The question mark on the main menu. It is marked for a beginner who quit the introduction.
GameButton {
    id: root

    property bool attention: false

    objectName: "howToPlay"
    glyph: "help"
    textSize: 24
    Accessible.name: "How to play"

    Badge { x: 44; y: -6; visible: root.attention; text: "!" }
}
