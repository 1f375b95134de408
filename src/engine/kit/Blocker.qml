import QtQuick

// Keeps every touch and the wheel from what lies behind its parent.
MouseArea {
    readonly property bool isBlocker: true

    anchors.fill: parent
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
