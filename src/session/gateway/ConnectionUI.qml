import QtQuick
import engine.kit

// A notice at the top of the screen that only informs, so play goes on beneath it.
Item {
    id: root

    // Empty when nothing has failed and the calls are merely many.
    property string reason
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
        trim: root.reason ? Theme.textBad : Theme.brass

        Glyph { x: 14; y: 12; width: 52; name: root.local ? "save" : "unplugged"; ramp: root.reason ? "red" : "gold" }
        Label {
            x: 78
            y: 8
            height: 32
            text: !root.local ? "Bad connection" : root.reason ? "Not saved yet" : "Saving"
            size: Theme.fontBody + 2
            color: root.reason ? Theme.textBad : Theme.textGold
        }
        Label {
            x: 78
            y: 40
            width: parent.width - x - Theme.margin
            height: 24
            text: root.reason || "Your progress is catching up"
            size: Theme.fontSmall
            color: Theme.textMuted
        }
    }
    NumberAnimation { id: dropIn; target: notice; property: "y"; from: -80; to: 10; duration: Theme.changeMs; easing.type: Easing.OutBack }
}
