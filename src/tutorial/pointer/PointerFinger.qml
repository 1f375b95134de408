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
    // On a tile, where the finger taps.
    property point tileTip
    property bool spotlight: false
    // Of a widget: "right", "left", "below" or "above". On a tile the finger is on it.
    property string side: "right"
    // Upright beside a widget, the palm is on the left rather than the right.
    property bool palmLeft: false
    // The hand lies over another button, which must still be seen.
    property bool overControl: false
    readonly property rect hole: Qt.rect(Math.round(targetAt.x) - 6, Math.round(targetAt.y) - 6,
                                         Math.round(targetSize.x) + 12, Math.round(targetSize.y) + 12)
    property real lift: 0

    anchors.fill: parent
    z: 1

    Item {
        anchors.fill: parent
        visible: root.spotlight

        PointerShade { width: root.width; height: root.hole.top }
        PointerShade { y: root.hole.bottom; width: root.width; height: root.height - y }
        PointerShade { y: root.hole.top; width: root.hole.left; height: root.hole.height }
        PointerShade { x: root.hole.right; y: root.hole.top; width: root.width - x; height: root.hole.height }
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
    // Pulses around the widget, never over its words or those just beside it.
    Rectangle {
        id: frame

        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        visible: !root.onTile && !root.spotlight
        radius: 10
        opacity: 0
        color: "transparent"
        border { width: 3; color: Theme.textGold }
    }
    Item {
        id: tip

        // On a tile the hand comes from below and from the right, unless the screen ends there. A widget it points at
        // from the side that `side` names, with the palm below or to the right, so as to cover none of its words.
        readonly property real middle: root.onTile ? root.tileTip.x : root.hole.x + root.hole.width / 2
        readonly property real level: root.onTile ? root.tileTip.y : root.hole.y + root.hole.height * 0.5
        readonly property bool fromAbove: root.onTile ? level > root.height - 120 : root.side === "above"
        readonly property bool fromLeft: root.onTile ? middle > root.width - 120
                                                     : root.palmLeft && (root.side === "below" || root.side === "above")

        objectName: "finger"
        x: (root.onTile ? middle : root.side === "right" ? root.hole.right : root.side === "left" ? root.hole.left : middle) - 1
        y: (root.onTile ? level : root.side === "below" ? root.hole.bottom : root.side === "above" ? root.hole.top : level) - 1
        width: 2
        height: 2

        Rectangle {
            id: ripple

            anchors.centerIn: parent
            width: 96
            height: 72
            radius: 48
            visible: root.onTile
            opacity: 0
            color: "transparent"
            border { width: 6; color: Theme.textGold }
        }
        Item {
            transform: [
                Scale {
                    xScale: tip.fromLeft || (!root.onTile && root.side === "right") ? -1 : 1
                    yScale: tip.fromAbove ? -1 : 1
                },
                Rotation { angle: root.onTile ? 0 : root.side === "right" ? -90 : root.side === "left" ? 90 : 0 }
            ]

            Art {
                x: -31 + root.lift * 0.4
                y: 2 + root.lift
                width: 92
                sprite: "ui/finger"
                opacity: root.overControl && !root.onTile ? 0.55 : 1

                // Where the drawing is within its square.
                Item { objectName: "hand"; x: 13; y: 3; width: 62; height: 82 }
            }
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
            NumberAnimation { target: frame; property: "scale"; from: 0.94; to: 1; duration: 650; easing.type: Easing.OutCubic }
            NumberAnimation { target: frame; property: "opacity"; from: 1; to: 0; duration: 650; easing.type: Easing.InQuad }
        }
    }
}
