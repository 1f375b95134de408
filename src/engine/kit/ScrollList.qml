import QtQuick
import engine.quick

// A scrolling list of `rows` with recycled cells. A delegate declares `required property var row`.
ListView {
    id: root

    property alias rows: rowModel.rows

    function scrollTo(index: int) {
        forceLayout()
        positionViewAtIndex(index, ListView.Center)
    }

    function scrollToPosition(position: real) {
        forceLayout()
        if (orientation === ListView.Horizontal)
            contentX = originX + position * Math.max(0, contentWidth - width)
        else
            contentY = originY + position * Math.max(0, contentHeight - height)
    }

    clip: true
    reuseItems: true
    spacing: Theme.gap
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    model: RowModel { id: rowModel }

    ScrollMark { view: root }
}
