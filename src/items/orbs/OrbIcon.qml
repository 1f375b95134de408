import QtQuick
import engine.kit

// An orb with the glyph of its type, from OrbsHelper::Describe. With `socket` it sits in one, which may be empty.
Item {
    id: root

    property var orb: ({})
    property bool socket: false

    implicitWidth: 64
    height: width

    Art {
        anchors.fill: parent
        visible: root.socket
        sprite: "ui/socket"
    }
    Art {
        id: ball
        anchors.centerIn: parent
        width: root.socket ? Math.round(root.width * 0.38) * 2 : root.width
        sprite: root.orb?.sprite ?? ""
    }
    Art {
        anchors.centerIn: parent
        visible: root.width > 28
        width: Math.round(ball.width * 0.29) * 2
        sprite: root.orb?.glyph ?? ""
        tint: root.orb?.crafted ? "white" : "black"
        opacity: root.orb?.crafted ? 1 : 0.59
    }
}
