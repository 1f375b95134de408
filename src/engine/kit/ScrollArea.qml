import QtQuick

// Scrolls whatever is taller than itself.
Flickable {
    id: root

    clip: true
    contentHeight: contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    ScrollMark { view: root }
}
