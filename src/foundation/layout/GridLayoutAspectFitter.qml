import QtQuick

// Gives a grid fewer columns on a narrow screen, each time it is enabled or its grid is shown, by the window's shape at
// that moment. What it sets stays until then: a window that later takes another shape changes nothing by itself.
Item {
    id: root

    required property Item grid
    property int constraintsOnDefault: 5
    property int constraintOnLowAspect: 4
    property real lowAspect: 1.35

    function fit() {
        const narrow = Window.width / Window.height < lowAspect
        console.log("Low Aspect Ratio: " + (narrow ? "True" : "False"))
        grid.columns = narrow ? constraintOnLowAspect : constraintsOnDefault
    }

    visible: false
    onEnabledChanged: if (enabled) fit()
    Component.onCompleted: if (enabled) fit()

    Connections {
        target: root.grid
        function onVisibleChanged() { if (root.enabled && root.grid.visible) root.fit() }
    }
}
