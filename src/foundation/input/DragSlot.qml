import QtQuick
import engine.kit

// One slot of a DragManager. Its children can be dragged onto another slot, and snap back when let go.
Tappable {
    id: root

    property int slot: 0
    property bool draggable: true
    default property alias content: carried.data

    signal dropped(int from, int to)

    z: drag.active ? 1 : 0
    pressedScale: 1
    drag.target: draggable ? carried : null
    onUp: {
        carried.Drag.drop()
        carried.x = 0
        carried.y = 0
    }

    data: [
        DropArea {
            anchors.fill: parent
            onDropped: drop => root.dropped(Number(drop.keys[0]), root.slot)
        },
        Item {
            id: carried

            width: root.width
            height: root.height
            scale: root.drag.active ? 1.12 : 1
            Drag.active: root.drag.active
            Drag.keys: [String(root.slot)]
            Drag.hotSpot: Qt.point(width / 2, height / 2)
        }
    ]
}
