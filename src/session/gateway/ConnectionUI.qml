import QtQuick
import engine.kit

// A notice at the top of the screen that only informs, so play goes on beneath it.
Item {
    id: root

    // False when nothing has failed and the calls are merely many.
    property bool failed: false
    property bool local: false

    anchors.fill: parent
    onVisibleChanged: if (visible) dropIn.restart()

    Panel {
        id: notice
        objectName: "badConnection"

        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 500
        height: 76
        solid: false
        trim: root.failed ? Theme.textBad : Theme.brass

        Glyph { x: 14; y: 12; width: 52; name: root.local ? "save" : "unplugged"; ramp: root.failed ? "red" : "gold" }
        Label {
            x: 78
            y: 8
            height: 32
            text: !root.local ? "Bad connection" : root.failed ? "Not saved yet" : "Saving"
            size: Theme.fontBody + 2
            color: root.failed ? Theme.textBad : Theme.textGold
        }
        Label {
            x: 78
            y: 40
            width: parent.width - x - Theme.margin
            height: 24
            text: root.failed ? "Some progress has not got through yet" : "Your progress is catching up"
            size: Theme.fontSmall
            color: Theme.textMuted
        }
    }
    NumberAnimation { id: dropIn; target: notice; property: "y"; from: -80; to: 10; duration: Theme.changeMs; easing.type: Easing.OutBack }
}
