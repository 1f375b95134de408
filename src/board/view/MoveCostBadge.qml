import QtQuick
import engine.kit

// The move points that walking to a tile takes; nothing for none. It is centred on its parent's origin, `drop` lower.
Rectangle {
    id: root

    property int cost: 0
    property real drop: 0

    x: -width / 2
    y: drop - height / 2
    width: 30
    height: 30
    radius: 15
    visible: cost > 0
    color: Theme.ramps.blue[2]
    border { width: 2; color: Theme.text }

    Label { anchors.centerIn: parent; text: root.cost }
}
