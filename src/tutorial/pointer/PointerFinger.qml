pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A tapping finger, a ripple where it lands and, in a spotlight, shade over everything else.
Item {
    id: root

    // Tells the display that this view never counts as covering a widget.
    readonly property bool isSeeThrough: true
    property point targetAt
    property point targetSize
    property bool onTile: false
    property bool spotlight: false
    readonly property rect hole: Qt.rect(Math.round(targetAt.x) - 6, Math.round(targetAt.y) - 6,
                                         Math.round(targetSize.x) + 12, Math.round(targetSize.y) + 12)
    property real lift: 0

    anchors.fill: parent
    z: 1

    component Shade: Rectangle {
        color: Theme.ink
        opacity: 0.55

        Blocker {}
    }

    Item {
        anchors.fill: parent
        visible: root.spotlight

        Shade { width: root.width; height: root.hole.top }
        Shade { y: root.hole.bottom; width: root.width; height: root.height - y }
        Shade { y: root.hole.top; width: root.hole.left; height: root.hole.height }
        Shade { x: root.hole.right; y: root.hole.top; width: root.width - x; height: root.hole.height }
        Rectangle {
            x: root.hole.x - 3
            y: root.hole.y - 3
            width: root.hole.width + 6
            height: root.hole.height + 6
            radius: 9
            color: "transparent"
            border { width: 4; color: Theme.textGold }
        }
    }
    Item {
        id: tip

        // The hand comes from below and from the right, unless the screen ends there.
        readonly property bool fromAbove: y > root.height - 120
        readonly property bool fromLeft: x > root.width - 120

        objectName: "finger"
        x: root.hole.x + root.hole.width / 2 - 1
        y: root.hole.y + root.hole.height * (root.onTile ? 0.62 : 0.5) - 1
        width: 2
        height: 2

        Rectangle {
            id: ripple

            anchors.centerIn: parent
            width: 96
            height: root.onTile ? 72 : 96
            radius: 48
            opacity: 0
            color: "transparent"
            border { width: 6; color: Theme.textGold }
        }
        Item {
            transform: Scale { xScale: tip.fromLeft ? -1 : 1; yScale: tip.fromAbove ? -1 : 1 }

            Art { x: -31 + root.lift * 0.4; y: 2 + root.lift; width: 92; sprite: "ui/finger" }
        }
    }
    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { target: root; property: "lift"; from: 24; to: 0; duration: 300; easing.type: Easing.InQuad }
        ParallelAnimation {
            NumberAnimation { target: root; property: "lift"; to: 24; duration: 650; easing.type: Easing.InOutSine }
            NumberAnimation { target: ripple; property: "scale"; from: 0.2; to: 1.15; duration: 650; easing.type: Easing.OutCubic }
            NumberAnimation { target: ripple; property: "opacity"; from: 1; to: 0; duration: 650; easing.type: Easing.InQuad }
        }
    }
}
