import QtQuick

// A heading on a cloth banner.
Art {
    id: root

    property string text
    property string ramp: "red"
    property color textColor: Theme.text
    property int textSize: Math.round(height * 0.42)

    implicitWidth: 280
    height: Math.round(width * 0.19)
    sprite: "ui/ribbon:red=" + ramp
    stretch: true

    Label {
        x: root.width * 0.14
        width: root.width * 0.72
        height: root.height * 0.78
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        size: root.textSize
        color: root.textColor
        outline: 2
    }
}
