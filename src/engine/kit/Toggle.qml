import QtQuick

// A switch with its caption. It shows `checked`, which ui::Toggle flips on a tap.
Tappable {
    id: root

    property string text
    property bool checked: false

    implicitWidth: track.width + 12 + caption.implicitWidth
    implicitHeight: 56
    pressedScale: 1
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.CheckBox
    Accessible.name: text

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 38
        radius: 19
        color: root.checked ? Theme.ramps.green[1] : Theme.well
        border { width: 3; color: Theme.ink }

        Rectangle {
            x: root.checked ? 32 : 2
            y: 2
            width: 34
            height: 34
            radius: 17
            color: root.checked ? Theme.text : Theme.ramps.iron[0]
            border { width: 3; color: Theme.ink }
            Behavior on x { NumberAnimation { duration: Theme.pressMs } }
        }
    }
    Label {
        id: caption

        anchors { fill: parent; leftMargin: track.width + 12 }
        text: root.text
    }
}
