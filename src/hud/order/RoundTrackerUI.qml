import QtQuick
import engine.kit

// The plate with the number of the round.
Panel {
    id: root

    property string text
    property bool warning: false

    x: Theme.margin
    y: 14
    width: 150
    height: 46
    trim: warning ? Theme.textBad : Theme.line
    onTextChanged: beat.restart()

    Label {
        id: label
        anchors.centerIn: parent
        text: root.text
        size: 24
        color: root.warning ? Theme.textBad : Theme.text
    }
    SequentialAnimation {
        id: beat
        loops: root.warning ? 6 : 1
        NumberAnimation { target: label; property: "scale"; to: 1.25; duration: 140; easing.type: Easing.OutCubic }
        NumberAnimation { target: label; property: "scale"; to: 1; duration: 300; easing.type: Easing.InOutSine }
    }
}
