import QtQuick

// A shine that sweeps across its parent every `interval` milliseconds, each time the other way.
Item {
    id: root

    property int interval: 10000
    property real location: 0
    property bool rightwards: true
    // The sweep that the shine draws, for a caller that would change its look.
    readonly property Item material: shine

    anchors.fill: parent
    clip: true

    Rectangle {
        id: shine

        x: root.location * root.width - width / 2
        y: -root.height / 2
        width: root.width * Math.min(root.location, 1 - root.location) * 0.5
        height: root.height * 2
        rotation: 20
        visible: sweep.running
        color: "white"
        opacity: 0.28
    }
    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite

        PauseAnimation { duration: 1000 }
        ScriptAction { script: sweep.restart() }
        PauseAnimation { duration: Math.max(0, root.interval - 1000) }
    }
    NumberAnimation {
        id: sweep

        target: root
        property: "location"
        from: root.rightwards ? 0 : 1
        to: 1 - from
        duration: 1000
        onFinished: root.rightwards = !root.rightwards
    }
}
