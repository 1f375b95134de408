import QtQuick
import engine.kit

// The speed button, next to the cog.
Item {
    id: root

    property string speed

    x: parent.width - 2 * width - Theme.margin - 10
    y: Theme.margin
    width: 64
    height: 64

    GameButton { id: button; objectName: "gameSpeed"; glyph: "fast-forward-button"; Accessible.name: "Speed" }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 48; height: 24; text: root.speed; ramp: "blue" }
}
