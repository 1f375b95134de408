import QtQuick
import engine.kit

// A short line beside a fighter, on the side it faces; its origin is the middle of the bubble's edge nearer the fighter.
Item {
    id: root

    property string text
    property real seconds: 3
    property bool toRight: true

    Label { id: oneLine; visible: false; rich: true; text: root.text; size: line.size }
    Bubble {
        id: bubble

        x: root.toRight ? 0 : -width
        y: -Math.round(height / 2)
        width: line.width + 24
        height: line.height + 18
        tail: Qt.point(root.toRight ? 0 : width, height / 2)
        transformOrigin: root.toRight ? Item.Left : Item.Right

        Label {
            id: line

            anchors.centerIn: parent
            width: Math.min(oneLine.implicitWidth + 2, 200)
            rich: true
            wrap: true
            text: root.text
            size: Theme.fontSmall + 2
            color: Theme.ink
        }
    }
    SequentialAnimation {
        objectName: "play"

        PopIn { target: bubble; from: 0 }
        PauseAnimation { duration: root.seconds * 1000 }
        NumberAnimation { target: bubble; property: "scale"; to: 0; duration: 140; easing.type: Easing.InBack }
    }
}
