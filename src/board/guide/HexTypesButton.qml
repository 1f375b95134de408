import QtQuick
import engine.kit

// Shows the tile that the hero stands on, and opens the guide to all tiles.
Item {
    id: root

    property string ground
    property string texture
    property string prop

    anchors.fill: parent

    GameButton {
        objectName: "tileGuide"
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: 92 }
        width: 64
        height: 64
        ramp: "night"
        Accessible.name: "Tiles"

        TilePicture { anchors.centerIn: parent; width: 38; ground: root.ground; texture: root.texture; prop: root.prop }
    }
}
