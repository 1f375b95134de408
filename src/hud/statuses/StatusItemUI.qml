import QtQuick
import engine.kit

// One status: its icon, with the stacks above and the turns left below.
Tappable {
    id: root

    required property var row
    readonly property int stacks: row.stacks
    // Raised at each refresh of this entry, when it pops again.
    readonly property int refresh: row.refresh ?? 0
    // The status this cell showed when it last popped: a cell that takes over a removed neighbour's place is not
    // refreshed.
    property string poppedKind

    width: 64
    height: 64
    holdable: true
    onRefreshChanged: {
        if ((root.row.kind ?? "") === poppedKind)
            pop.restart()
        poppedKind = root.row.kind ?? ""
    }
    Component.onCompleted: poppedKind = row.kind ?? ""

    Rectangle {
        id: disc

        objectName: "statusDisc"
        anchors.centerIn: parent
        width: 54
        height: 54
        radius: 27
        color: Theme.ink

        Rectangle {
            anchors { fill: parent; margins: 2 }
            radius: 25
            color: Theme.panelBottom
            border { width: 3; color: root.row.buff ? Theme.ramps.blue[1] : Theme.ramps.red[1] }
        }
        Art { anchors.centerIn: parent; width: 38; sprite: root.row.icon }
    }
    Badge {
        anchors { right: parent.right; top: parent.top }
        width: root.stacks > 9 ? 30 : 24
        height: 24
        ramp: root.row.buff ? "blue" : "red"
        text: root.stacks
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -2 }

        Glyph { anchors.verticalCenter: parent.verticalCenter; width: 18; name: "hourglass"; ramp: "gold" }
        Label { text: root.row.turns; size: Theme.fontSmall; outline: 2 }
    }
    PopIn { id: pop; target: disc; from: 1.4; running: root.visible }
}
