import QtQuick
import engine.kit

// A tile of one kind with whatever stands on it, as an icon.
Item {
    id: root

    property string ground
    property string texture
    property string prop

    height: width * 1.25

    Art { anchors.fill: parent; sprite: root.ground }
    Art { anchors.fill: parent; sprite: root.texture; visible: root.texture !== "" }
    Art { y: -root.width * 0.2; width: root.width; sprite: root.prop }
}
