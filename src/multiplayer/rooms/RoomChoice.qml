import QtQuick
import engine.kit

// One of a room's choices: its caption beside the picker it holds.
Row {
    id: choice

    property string caption
    default property alias picker: slot.data

    spacing: Theme.margin

    Label { width: 150; height: 56; verticalAlignment: Text.AlignVCenter; text: choice.caption; size: Theme.fontHeading }
    Item { id: slot; width: 300; height: 56 }
}
