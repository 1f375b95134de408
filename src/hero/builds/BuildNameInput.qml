import QtQuick
import engine.kit

// Asks for the name of a new build.
Dialog {
    title: "Name this build"
    panelWidth: 560
    panelHeight: 296

    TextField { objectName: "buildName"; y: 8; width: parent.width; height: 64 }
    Label {
        objectName: "invalidName"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84
        text: "Another build has that name"
        color: Theme.textBad
    }
    GameButton {
        objectName: "saveBuild"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        text: "Save"
        ramp: "green"
    }
}
