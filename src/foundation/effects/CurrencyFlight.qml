pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Icons of one currency where the game puts them, each popping up as it appears.
Item {
    id: root

    property string sprite
    // The halo behind each icon.
    property color glow
    property int count: 0
    // {at, shown} for each icon that has appeared.
    property var icons: []

    anchors.fill: parent

    Repeater {
        model: root.count

        Art {
            id: icon

            required property int index
            readonly property var entry: root.icons[index]

            x: (entry ? entry.at.x : 0) - width / 2
            y: (entry ? entry.at.y : 0) - height / 2
            objectName: "flyingIcon"
            width: 44
            visible: entry !== undefined && entry.shown
            sprite: root.sprite
            onVisibleChanged: if (visible) popIn.restart()

            Rectangle {
                objectName: "flyingGlow"
                anchors.centerIn: parent
                width: parent.width * 1.3
                height: width
                radius: width / 2
                z: -1
                color: root.glow
                opacity: 0.35
            }

            NumberAnimation {
                id: popIn

                target: icon
                property: "scale"
                from: 0
                to: 1
                duration: 140
            }
        }
    }
}
