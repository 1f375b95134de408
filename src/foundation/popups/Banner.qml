import QtQuick
import engine.kit

// A ribbon of news in the upper middle of the screen.
Ribbon {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height * 0.2
    width: 560
    textSize: Theme.fontTitle

    ParallelAnimation {
        objectName: "fadeIn"

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.changeMs }
        NumberAnimation { target: root; property: "scale"; from: 0.6; to: 1; duration: Theme.changeMs; easing.type: Easing.OutBack }
    }
    NumberAnimation { objectName: "fadeOut"; target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
}
