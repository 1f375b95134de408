pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The buttons that lead from the map to whatever waits to be opened or claimed.
Row {
    y: -10
    spacing: 2 * Theme.margin
    rightPadding: Theme.gap

    Rows {
        id: notices
        objectName: "notices"

        signal picked(int index)

        Medallion {
            required property var row
            required property int index

            objectName: row.name
            visible: row.shown
            size: 64
            text: row.caption
            sprite: row.sprite
            badge: "!"
            onTapped: notices.picked(index)
        }
    }
}
