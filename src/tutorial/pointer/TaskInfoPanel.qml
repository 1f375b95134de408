import QtQuick
import engine.kit

// The owl, and what it wants the player to do next.
Panel {
    id: root

    property alias text: words.text

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.horizontalCenterOffset: -24
    y: 8
    width: 800
    height: 68
    solid: false
    trim: Theme.brass

    Art { x: -14; y: -12; width: 92; sprite: "pets/frost-owl" }
    Label {
        id: words

        objectName: "taskWords"

        x: 82
        y: 5
        width: root.width - x - (dismiss.visible ? 68 : 16)
        height: root.height - 10
        verticalAlignment: Text.AlignVCenter
        rich: true
        wrap: true
        size: Theme.fontBody + 2
    }
    Tappable {
        id: dismiss

        objectName: "dismissHints"
        x: root.width - width - 2
        y: 2
        width: 64
        height: 64
        visible: false
        Accessible.name: "Switch hints off"

        Art { anchors.centerIn: parent; width: 24; opacity: 0.6; sprite: "ui/cross" }
    }
    PopIn { objectName: "refresh_tut_info_panel"; target: root; from: 0.9 }
}
