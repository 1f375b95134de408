import QtQuick

// Adapts a screen to the shape of the window each time it is enabled. What it changes stays changed: a window that
// later takes another shape does not bring the authored values back.
Item {
    id: root

    // Of the window: its width over its height.
    readonly property real aspect: Window.height > 0 ? Window.width / Window.height : 0

    signal fit()

    visible: false
    onEnabledChanged: if (enabled) fit()
    Component.onCompleted: if (enabled) fit()
}
