import QtQuick

// Scales the item it stands in on a screen of the chosen shape, each time that item is shown. A screen of another
// shape leaves the scale as it is, so what was set stays when the window later changes shape.
AspectRule {
    id: root

    property Item target: parent
    property real scaleOnAspect: 1

    function fit() {
        if (matches())
            target.scale = scaleOnAspect
    }

    aspect: 1.33
    Component.onCompleted: if (enabled) fit()
    onEnabledChanged: if (enabled) fit()

    Connections {
        target: root.target
        function onVisibleChanged() { if (root.enabled && root.target.visible) root.fit() }
    }
}
