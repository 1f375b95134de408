import QtQuick
import engine.kit

// The paper of a speech bubble, with a tail at a point of its edge.
Rectangle {
    id: root

    property point tail

    radius: 14
    color: Theme.text
    border { width: 3; color: Theme.ink }

    Rectangle {
        x: Math.max(2, Math.min(root.width - 2, root.tail.x)) - width / 2
        y: Math.max(2, Math.min(root.height - 2, root.tail.y)) - height / 2
        z: -1
        width: 20
        height: 20
        rotation: 45
        antialiasing: true
        color: Theme.ink
    }
    Rectangle {
        x: Math.max(3, Math.min(root.width - 3, root.tail.x)) - width / 2
        y: Math.max(3, Math.min(root.height - 3, root.tail.y)) - height / 2
        width: 15
        height: 15
        rotation: 45
        antialiasing: true
        color: root.color
    }
}
