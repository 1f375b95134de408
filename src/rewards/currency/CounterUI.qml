import QtQuick
import engine.kit

// A balance in a pill, which jumps when it changes and when a coin lands in it.
// With a `maximum` the pill fills up like a bar.
Tappable {
    id: root

    property string sprite
    property string text
    property real value: 0
    property real maximum: 0
    property bool refillable: false

    function bounce() {
        if (visible)
            jump.restart()
    }

    width: 144
    height: 56
    enabled: refillable
    onTextChanged: bounce()

    Rectangle {
        id: pill

        x: 18
        y: 10
        width: root.width - x
        height: 36
        radius: 14
        color: Theme.well
        border { width: 2; color: Theme.line }

        Rectangle {
            x: 4
            y: 4
            width: (pill.width - 8) * Math.min(1, root.value / Math.max(1, root.maximum))
            height: pill.height - 8
            radius: 10
            visible: root.maximum > 0
            color: Theme.ramps.blue[2]
        }
        Label {
            anchors { fill: parent; leftMargin: 28; rightMargin: root.refillable ? 32 : 12 }
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            outline: 1.5
        }
        Badge {
            anchors { right: parent.right; margins: 4; verticalCenter: parent.verticalCenter }
            visible: root.refillable
            glyph: "health-normal"
            ramp: "green"
            radius: 8
        }
    }
    Art { id: icon; y: 6; width: 44; sprite: root.sprite }
    NumberAnimation { id: jump; target: icon; property: "scale"; from: 1.35; to: 1; duration: 300 }
}
