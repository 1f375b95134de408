import QtQuick

// A button that points back, or `forwards`.
GameButton {
    id: root

    property bool forwards: false

    width: 70
    Accessible.name: forwards ? "Next" : "Back"

    Art {
        anchors { centerIn: parent; verticalCenterOffset: -3 }
        width: 40
        sprite: "ui/arrow-back"
        mirror: root.forwards
        opacity: root.enabled ? 1 : 0.35
    }
}
