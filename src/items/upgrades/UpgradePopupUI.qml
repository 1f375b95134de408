import QtQuick
import engine.kit
import items.cells

// A moment of glory for whatever has just been upgraded.
Item {
    id: root

    property string title
    property string picture

    anchors.fill: parent

    Scrim {}
    Flare { id: flare; reach: 280 }
    Art { id: subject; anchors.centerIn: parent; width: 240; sprite: root.picture }
    Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: subject.bottom; topMargin: 24 }
        text: root.title
        size: Theme.fontTitle + 10
        outline: 3
    }
    SequentialAnimation {
        objectName: "show"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 120 }
            PopIn { target: subject; from: 0.3; duration: 450 }
            NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 1100 }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
    }
}
