import QtQuick
import engine.kit

// The tip under the loading bar.
Label {
    anchors.fill: parent
    horizontalAlignment: Text.AlignHCenter
    rich: true
    wrap: true
    size: Theme.fontBody + 2
    color: Theme.textMuted
}
