import QtQuick
import engine.kit

// The title at the head of a row of the reward track.
Label {
    width: 168
    horizontalAlignment: Text.AlignHCenter
    title: true
    size: Theme.fontHeading
    outline: 2
}
