import QtQuick

// Sets how far the wheel scrolls a list: its turn, in eighths of a degree, times the sensitivity, in pixels. A touch
// device's sensitivity applies, as the game runs as one; `pcSensitivity` is the desktop's, which no start-up selects.
WheelHandler {
    required property Flickable view
    readonly property real mobileSensitivity: 0.1
    readonly property real pcSensitivity: 1
    readonly property real sensitivity: mobileSensitivity

    parent: view
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const vertical = view.flickableDirection !== Flickable.HorizontalFlick
                && (view.orientation === undefined || view.orientation === ListView.Vertical)
        const delta = (event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x) * sensitivity
        if (vertical) {
            const top = view.originY
            view.contentY = Math.max(top, Math.min(top + view.contentHeight - view.height, view.contentY - delta))
        } else {
            const left = view.originX
            view.contentX = Math.max(left, Math.min(left + view.contentWidth - view.width, view.contentX - delta))
        }
        event.accepted = true
    }
}
