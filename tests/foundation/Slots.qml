import QtQuick
import "../../src/foundation/input"

// Three slots for the test of dragging.
Row {
    id: root

    signal dropped(int from, int to)

    objectName: "slots"

    DragSlot { objectName: "slot0"; slot: 0; width: 100; height: 100; onDropped: (from, to) => root.dropped(from, to) }
    DragSlot { objectName: "slot1"; slot: 1; width: 100; height: 100; onDropped: (from, to) => root.dropped(from, to) }
    DragSlot { objectName: "slot2"; slot: 2; width: 100; height: 100; onDropped: (from, to) => root.dropped(from, to) }
}
