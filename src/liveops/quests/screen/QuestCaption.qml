import QtQuick
import engine.kit

// A line of the bonus reward's panel, centred within its margins.
Label {
    x: Theme.margin
    width: parent.width - 2 * x
    horizontalAlignment: Text.AlignHCenter
    outline: 2
}
