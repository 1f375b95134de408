pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The statuses of one fighter, wrapped to the list's width; see StatusListUI.
Flow {
    id: root

    property alias rows: entries.rows
    readonly property alias count: entries.count

    signal held(int index)

    Rows {
        id: entries

        StatusItemUI {
            required property int index

            objectName: root.objectName + index
            onHeld: root.held(index)
        }
    }
}
