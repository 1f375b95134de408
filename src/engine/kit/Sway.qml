import QtQuick

// Eases a property from `from` to `to` and back, `swingMs` each way, while it is `running`: `Sway on y { ... }`.
SequentialAnimation {
    id: root

    property real from
    property real to
    property int swingMs: 600

    loops: Animation.Infinite

    NumberAnimation { from: root.from; to: root.to; duration: root.swingMs; easing.type: Easing.InOutSine }
    NumberAnimation { to: root.from; duration: root.swingMs; easing.type: Easing.InOutSine }
}
