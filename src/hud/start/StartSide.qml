pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// One side of the start screen: a band in the side's colour with the portraits of its fighters.
Item {
    id: root

    property var fighters: []
    property string ramp: "blue"
    // The band is brightest at the edge that meets the other side, and the portraits look that way.
    property bool mirrored: false

    Rectangle {
        anchors { fill: parent; topMargin: -6; bottomMargin: -6 }
        color: Theme.ink
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: root.mirrored ? 1 : 0; color: Qt.darker(Theme.ramps[root.ramp][2], 2.2) }
            GradientStop { position: root.mirrored ? 0 : 1; color: Theme.ramps[root.ramp][2] }
        }
    }
    Rectangle { width: parent.width; height: 4; color: Theme.brass }
    Rectangle { y: parent.height - 4; width: parent.width; height: 4; color: Theme.brass }
    Grid {
        anchors { centerIn: parent; horizontalCenterOffset: root.mirrored ? 36 : -36 }
        columns: root.fighters.length > 4 ? Math.ceil(root.fighters.length / 2) : root.fighters.length
        spacing: Theme.gap
        scale: Math.min(1, (root.width - 120) / Math.max(1, width))

        Repeater {
            model: root.fighters

            Column {
                id: fighter

                required property var modelData
                required property int index

                objectName: root.objectName ? root.objectName + index : ""
                readonly property int size: root.fighters.length > 4 ? 84 : root.fighters.length > 2 ? 116 : 156

                spacing: 4

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: fighter.size
                    height: width
                    radius: 16
                    border { width: 4; color: Theme.ink }
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.ramps[root.ramp][0] }
                        GradientStop { position: 1; color: Theme.ramps[root.ramp][1] }
                    }

                    // The mask of the portrait: a face drawn larger shows only its middle.
                    Item {
                        x: 8
                        y: 8
                        width: parent.width - 16
                        height: width
                        clip: true

                        Art {
                            width: parent.width
                            scale: fighter.modelData.scale ?? 1
                            sprite: fighter.modelData.sprite
                            mirror: root.mirrored
                        }
                    }
                    Rectangle { anchors { fill: parent; margins: 4 } radius: 12; color: "transparent"; border { width: 4; color: Theme.brass } }
                }
                Label {
                    width: Math.max(124, fighter.size + 8)
                    horizontalAlignment: Text.AlignHCenter
                    text: fighter.modelData.name
                    size: fighter.size > 120 ? 24 : 18
                    outline: 2
                }
            }
        }
    }
}
