import QtQuick
import engine.quick

// A scrolling grid of `rows` with recycled cells. A delegate declares `required property var row`.
GridView {
    id: root

    property alias rows: rowModel.rows

    function scrollTo(index: int) {
        forceLayout()
        positionViewAtIndex(index, GridView.Center)
    }
    // From 0 (the start) to 1 (the end).
    function scrollToPosition(position: real) {
        forceLayout()
        contentY = originY + position * Math.max(0, contentHeight - height)
    }

    clip: true
    reuseItems: true
    cellWidth: 88
    cellHeight: cellWidth
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    model: RowModel { id: rowModel }

    ScrollMark { view: root }
}
