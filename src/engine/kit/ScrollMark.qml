import QtQuick

// The thin bar that shows how far down a long list is.
Rectangle {
    required property Flickable view

    parent: view
    visible: view.visibleArea.heightRatio < 0.99
    x: view.width - width
    y: view.visibleArea.yPosition * view.height
    width: 4
    height: view.visibleArea.heightRatio * view.height
    radius: 2
    color: Theme.textMuted
    opacity: 0.5
}
