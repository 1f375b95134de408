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
        PopIn { target: root; from: 0.6 }
    }
    NumberAnimation { objectName: "fadeOut"; target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
}
