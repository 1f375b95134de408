import QtQuick
import engine.kit
import items.cells

// A moment of glory for whatever has just been upgraded.
Item {
    id: root

    property string title
    property string picture

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.ink; opacity: 0.72 }
    Flare { id: flare; reach: 280 }
    Art { id: subject; anchors.centerIn: parent; width: 240; sprite: root.picture }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: subject.bottom; topMargin: 24 }
        text: root.title
        title: true
        size: Theme.fontTitle + 10
        color: Theme.textGold
        outline: 3
    }
    SequentialAnimation {
        objectName: "show"

        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 120 }
            NumberAnimation { target: subject; property: "scale"; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 1100 }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
    }
}
