import QtQuick
import engine.kit

// Dips the screen into ink and out again.
Rectangle {
    id: root

    objectName: "fadeCover"
    anchors.fill: parent
    color: Theme.ink

    Blocker {}
    NumberAnimation { objectName: "menu_fade_in"; target: root; property: "opacity"; from: 0; to: 1; duration: 130 }
    NumberAnimation { objectName: "menu_fade_out"; target: root; property: "opacity"; from: 1; to: 0; duration: 170 }
}
