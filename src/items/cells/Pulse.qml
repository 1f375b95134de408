import QtQuick
import engine.kit

// A beating outline that draws the eye to its parent.
Rectangle {
    id: root

    anchors { fill: parent; margins: -5 }
    visible: false
    radius: Theme.radius + 4
    color: "transparent"
    border { width: 4; color: Theme.textGold }

    SequentialAnimation on opacity {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 1; to: 0.25; duration: 550 }
        NumberAnimation { from: 0.25; to: 1; duration: 550 }
    }
}
