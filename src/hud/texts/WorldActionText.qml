import QtQuick
import engine.kit

// A number or word that pops up over a fighter and drifts away.
Item {
    id: root

    property alias text: label.text
    property color color
    // 0.6 is an ordinary text, 1.1 the heaviest blow.
    property real fontSize: 0.6

    Item {
        id: floater

        Label {
            id: label

            anchors.centerIn: parent
            rich: true
            size: Math.max(Theme.fontSmall, Math.round(root.fontSize * 56 - 10))
            color: Qt.tint(root.color, "#b0ffffff")
            shade: Qt.tint(root.color, "#28ffffff")
            outline: size > 26 ? 3.5 : 2.5
        }
    }
    ParallelAnimation {
        objectName: "play"

        SequentialAnimation {
            NumberAnimation { target: floater; property: "scale"; from: 0.5; to: 1.5; duration: 90 }
            NumberAnimation { target: floater; property: "scale"; to: 1; duration: 220; easing.type: Easing.OutBack }
        }
        NumberAnimation { target: floater; property: "y"; to: -75; duration: 1500; easing.type: Easing.OutSine }
        NumberAnimation { target: floater; property: "opacity"; to: 0; duration: 1500; easing.type: Easing.InQuart }
    }
}
