import QtQuick
import engine.kit

// The paper of a speech bubble, with a tail on its left or right edge.
Rectangle {
    id: root

    property bool tailLeft: true
    property real tailY: height / 2

    radius: 14
    color: Theme.text
    border { width: 3; color: Theme.ink }
    transformOrigin: tailLeft ? Item.Left : Item.Right

    Rectangle {
        x: (root.tailLeft ? 2 : root.width - 2) - width / 2
        y: root.tailY - height / 2
        z: -1
        width: 20
        height: 20
        rotation: 45
        antialiasing: true
        color: Theme.ink
    }
    Rectangle {
        x: (root.tailLeft ? 3 : root.width - 3) - width / 2
        y: root.tailY - height / 2
        width: 15
        height: 15
        rotation: 45
        antialiasing: true
        color: root.color
    }
}
