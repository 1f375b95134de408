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

    clip: true
    reuseItems: true
    cellWidth: 88
    cellHeight: cellWidth
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    model: RowModel { id: rowModel }

    ScrollMark { view: root }
}
