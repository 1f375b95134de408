import QtQuick
import engine.kit

// The face of one line in a list of players or guilds. A `row` that is `marked`, as the player's own is, turns green.
Tappable {
    id: root

    required property var row
    required property int index
    property color markColor: "#7ad6a8"

    width: (ListView.view?.width ?? 0) - Theme.gap
    height: 76
    pressedScale: 0.985
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    Panel {
        anchors.fill: parent
        trim: root.row.marked ? root.markColor : Theme.line
        topColor: root.row.marked ? Qt.darker(root.markColor, 1.7) : Theme.panelTop
    }
}
