import QtQuick
import engine.kit
import items.cells

// An orb gathers, trembles and bursts into life.
Item {
    id: root

    property var orb: ({})
    property string name
    property int rarity: 0

    anchors.fill: parent

    Scrim { opacity: 0.8 }
    Blocker {}
    Flare { id: flare; reach: 300; color: Theme.rarityColors[root.rarity] }
    OrbIcon { id: picture; anchors.centerIn: parent; width: 200; orb: root.orb }
    Label {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 40 }
        text: root.name
        title: true
        size: Theme.fontTitle + 10
        color: Theme.rarityColors[root.rarity]
        outline: 3
    }
    SequentialAnimation {
        objectName: "craftClip"

        PropertyAction { target: caption; property: "opacity"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 150 }
            NumberAnimation { target: flare; property: "progress"; from: 1; to: 0; duration: 800 }
            NumberAnimation { target: picture; property: "scale"; from: 0.1; to: 0.7; duration: 800 }
            NumberAnimation { target: picture; property: "rotation"; from: -540; to: 0; duration: 800; easing.type: Easing.InQuad }
        }
        ParallelAnimation {
            PopIn { target: picture; from: 1.5; duration: 500 }
            NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 1000 }
            NumberAnimation { target: caption; property: "opacity"; to: 1; duration: 200 }
        }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
    }
}
