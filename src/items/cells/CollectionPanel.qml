import QtQuick
import engine.kit

// The left-hand panel of a hero category: a grid named `gridName` over a footer, which the children fill.
Panel {
    id: root

    property string gridName
    property alias delegate: grid.delegate
    // Left free above the grid.
    property int headerHeight: 0
    property int minCellWidth: 88
    readonly property int cellWidth: Math.floor(grid.width / Math.max(1, Math.floor(grid.width / minCellWidth)))
    property int cellHeight: minCellWidth
    property alias emptyGlyph: note.glyph
    property alias emptyText: note.text
    default property alias footer: footerRow.data

    // Cells report their taps through this; the game listens on the grid.
    function pick(index: int) { grid.picked(index) }

    anchors { fill: parent; rightMargin: 352 }

    ScrollGrid {
        id: grid
        objectName: root.gridName

        signal picked(int index)

        anchors { fill: parent; margins: 10; topMargin: 10 + root.headerHeight; bottomMargin: 84 }
        cellWidth: root.cellWidth
        cellHeight: root.cellHeight
    }
    EmptyNote { id: note; visible: grid.count === 0 }
    Item {
        id: footerRow
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: 64
    }
}
