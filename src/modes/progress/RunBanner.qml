import QtQuick
import engine.kit

// A few large words on a band across the board.
Rectangle {
    id: root

    property alias text: label.text

    y: Math.round(parent.height * 0.42 - height / 2)
    width: parent.width
    height: 112
    gradient: Gradient {
        orientation: Gradient.Horizontal

        GradientStop { position: 0.1; color: Qt.alpha(Theme.ink, 0) }
        GradientStop { position: 0.35; color: Qt.alpha(Theme.ink, 0.85) }
        GradientStop { position: 0.65; color: Qt.alpha(Theme.ink, 0.85) }
        GradientStop { position: 0.9; color: Qt.alpha(Theme.ink, 0) }
    }

    Label { id: label; anchors.centerIn: parent; size: 56; color: Theme.textGold; outline: 3 }
    ParallelAnimation {
        objectName: "appear"

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 140 }
        PopIn { target: label; from: 2; duration: 320 }
    }
    NumberAnimation { objectName: "vanish"; target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
}
