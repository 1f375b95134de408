import QtQuick
import engine.kit

// Blocks at once, but shows only after a moment, so that a quick answer makes no flicker.
Item {
    id: root

    property string text

    objectName: "processing"
    anchors.fill: parent

    SequentialAnimation on opacity {
        running: root.visible

        PropertyAction { value: 0 }
        PauseAnimation { duration: 150 }
        NumberAnimation { to: 1; duration: Theme.changeMs }
    }

    Blocker {}
    Scrim { opacity: 0.6 }
    Panel {
        anchors.centerIn: parent
        width: content.width + 64
        height: 96

        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.margin

            BusyMark {}
            Label { height: 48; text: root.text; size: Theme.fontHeading }
        }
    }
}
