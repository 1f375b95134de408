import QtQuick
import engine.kit

// A number or word that pops up over a fighter and drifts away.
Item {
    id: root

    property alias text: label.text
    property alias icon: icon.sprite
    property color color
    // 0.6 is an ordinary text, 1.1 the heaviest blow.
    property real fontSize: 0.6

    Item {
        id: floater

        Art {
            id: icon

            anchors { right: label.left; rightMargin: -2; verticalCenter: label.verticalCenter }
            width: Math.round(10 + label.size / 2)
        }
        Label {
            id: label

            anchors.centerIn: parent
            rich: true
            size: Math.max(Theme.fontSmall, Math.round(root.fontSize * 47))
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
        // A number swings out from before the face; a word begins beside it.
        NumberAnimation { target: floater; property: "x"; from: 0; to: root.icon ? -58 : 0; duration: 600; easing.type: Easing.OutQuint }
        NumberAnimation { target: floater; property: "y"; from: 0; to: -75; duration: 1500; easing.type: Easing.OutSine }
        NumberAnimation { target: floater; property: "opacity"; from: 1; to: 0; duration: 1500; easing.type: Easing.InQuart }
    }
}
