import QtQuick
import engine.kit

// A portrait in the frame of its rarity; `avatar` holds its `icon` and `frame`.
Tappable {
    id: root

    property var avatar: ({})
    property bool locked: false
    property bool selected: false

    implicitWidth: 112
    implicitHeight: width

    Art { anchors.fill: parent; sprite: root.avatar.frame ?? "" }
    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.41) * 2
        sprite: root.avatar.icon ?? ""
        opacity: root.locked ? 0.35 : 1
    }
    Glyph {
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
        visible: root.locked
        name: "padlock"
        ramp: "steel"
    }
    Art { anchors { fill: parent; margins: -8 } visible: root.selected; sprite: "ui/frame-selected" }
}
