pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Darkens the edges of the screen while the death camera leans in.
Item {
    id: root

    readonly property color edge: Qt.alpha(Theme.ink, 0.7)
    readonly property color clear: Qt.alpha(edge, 0)

    anchors.fill: parent
    opacity: 0

    Repeater {
        // Top, left, bottom and right.
        model: 4

        Rectangle {
            id: side

            required property int index
            readonly property bool upright: index % 2 === 1
            readonly property bool far: index >= 2

            x: far ? root.width - width : 0
            y: far ? root.height - height : 0
            width: upright ? 200 : root.width
            height: upright ? root.height : 110
            gradient: Gradient {
                orientation: side.upright ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: 0; color: side.far ? root.clear : root.edge }
                GradientStop { position: 1; color: side.far ? root.edge : root.clear }
            }
        }
    }
    NumberAnimation { objectName: "frame_glow_show"; target: root; property: "opacity"; to: 1; duration: 200 }
    NumberAnimation { objectName: "frame_glow_hide"; target: root; property: "opacity"; to: 0; duration: 400 }
}
