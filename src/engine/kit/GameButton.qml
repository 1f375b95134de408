import QtQuick

// A raised button. Ramps: gold for the main action, green to confirm, red to destroy.
// `glyph` stands before the text, and `costSprite` with `cost` after it.
Tappable {
    id: root

    property string text
    property string glyph
    property string cost
    property string costSprite
    property string ramp: "slate"
    property int textSize: Theme.fontBody + 2
    readonly property var colors: Theme.ramps[enabled ? ramp : "iron"]

    implicitWidth: text || cost ? Math.max(Theme.touchTarget, content.width + 2 * Theme.margin + 8) : implicitHeight
    implicitHeight: 64
    hoverEnabled: true
    pressedScale: 1
    Accessible.role: Accessible.Button
    Accessible.name: text

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.darker(root.colors[2], 1.25)
        border { width: 3; color: Theme.ink }
    }
    Rectangle {
        x: 3
        y: root.pressed ? 8 : 3
        width: root.width - 6
        height: root.height - 12
        radius: Theme.radius - 3
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors[0] }
            GradientStop { position: 0.22; color: root.colors[1] }
            GradientStop { position: 1; color: Qt.tint(root.colors[1], Qt.alpha(root.colors[2], 0.6)) }
        }
        Behavior on y { NumberAnimation { duration: Theme.pressMs } }

        Rectangle {
            x: 4
            y: 3
            width: parent.width - 8
            height: parent.height * 0.44
            radius: parent.radius - 3
            color: "white"
            opacity: root.containsMouse ? 0.26 : 0.13
        }
        Row {
            id: content

            anchors.centerIn: parent
            spacing: Theme.gap
            opacity: root.enabled ? 1 : 0.55
            scale: Math.min(1, (parent.width - Theme.gap) / Math.max(1, width))

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.glyph !== ""
                width: Math.round(root.textSize * 1.6)
                name: root.glyph
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.text !== ""
                text: root.text
                rich: true
                size: root.textSize
                outline: 2
            }
            Amount {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.cost !== ""
                sprite: root.costSprite
                text: root.cost
                size: root.textSize
            }
        }
    }
}
