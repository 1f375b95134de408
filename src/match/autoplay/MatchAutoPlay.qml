import QtQuick
import engine.kit

// The auto-play button, next to the speed button. It glows while the AI plays.
Item {
    id: root

    property bool running: false

    x: parent.width - 3 * width - Theme.margin - 20
    y: Theme.margin
    width: 64
    height: 64

    Art {
        anchors.centerIn: parent
        width: 150
        visible: root.running
        sprite: "ui/glow"

        Sway on opacity { running: root.running && root.visible; from: 0.4; to: 1; swingMs: 700 }
    }
    GameButton {
        objectName: "autoPlay"
        glyph: root.running ? "pause-button" : "play-button"
        ramp: root.running ? "green" : "slate"
        Accessible.name: "Auto-play"
    }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 48; height: 24; text: "Auto"; ramp: root.running ? "green" : "iron" }
}
