import QtQuick
import engine.kit

// The upright card of an orb, a pet or a companion in a grid; children draw its subject.
Tappable {
    id: root

    property int rarity: 0
    property string name
    property bool selected: false
    property bool chosen: false
    property bool isNew: false
    default property alias content: subject.data

    implicitWidth: 108
    implicitHeight: 136
    sound: "select"

    Panel {
        anchors.fill: parent
        radius: 10
        trim: Theme.rarityColors[root.rarity]
        topColor: Qt.darker(trim, 1.9)
    }
    Item { id: subject; anchors.fill: parent }
    Label {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
        height: 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.name
        wrap: true
        size: Theme.fontSmall
    }
    Rectangle {
        anchors { fill: parent; margins: -2 }
        visible: root.selected
        radius: 12
        color: "transparent"
        border { width: 5; color: Theme.text }
    }
    CellMarks { chosen: root.chosen; isNew: root.isNew }
}
