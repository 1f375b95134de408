import QtQuick
import engine.kit

// The floor, room or wave, on a plate beside that of the round.
Panel {
    property alias text: label.text

    x: 174
    y: 14
    width: 136
    height: 46
    solid: false
    trim: Theme.brass

    Label { id: label; anchors.centerIn: parent; size: 24 }
}
