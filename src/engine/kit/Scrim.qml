import QtQuick

// Dims what lies behind its parent. It lets touches through unless it is given a Blocker.
Rectangle {
    anchors.fill: parent
    color: Theme.ink
    opacity: 0.72
}
