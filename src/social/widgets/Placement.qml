import QtQuick
import engine.kit

// A rank: a gold, silver or bronze medal for the first three, and a number for the rest.
Item {
    id: root

    property int rank: 1
    readonly property string metal: ["gold", "steel", "copper"][rank - 1] ?? ""

    width: 60
    height: 60

    Glyph { anchors.fill: parent; name: root.metal ? "laurels" : ""; ramp: root.metal || "gold" }
    Label {
        anchors { fill: parent; bottomMargin: root.metal ? 4 : 0 }
        horizontalAlignment: Text.AlignHCenter
        text: root.metal ? root.rank : root.rank + "."
        size: Theme.fontHeading - 2
        color: root.metal ? Theme.ramps[root.metal][0] : Theme.textMuted
        outline: 2
    }
}
