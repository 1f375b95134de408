import QtQuick
import engine.kit

// A count of the player's arena matches, over its caption.
Well {
    id: tally

    property string caption
    property string count
    property color ink

    width: 108
    height: 64

    Label { y: 4; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: tally.count; size: Theme.fontHeading; color: tally.ink }
    Label { y: 38; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: tally.caption; size: Theme.fontSmall; color: Theme.textMuted }
}
