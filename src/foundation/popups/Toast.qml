import QtQuick
import engine.kit

// A short message below the top edge of the screen.
Tappable {
    id: root

    property string text
    property bool isError: false
    // Another toast is above.
    property bool isUnder: false
    readonly property real shownAt: isUnder ? 164 : 84

    objectName: "toast"
    anchors.horizontalCenter: parent.horizontalCenter
    y: shownAt
    width: Math.min(message.implicitWidth, 760) + 104
    height: Math.max(64, message.height + 24)
    sound: ""

    Panel {
        anchors.fill: parent
        trim: root.isError ? Theme.textBad : Theme.brass
        topColor: root.isError ? Theme.ramps.red[2] : Theme.panelTop
    }
    Glyph {
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        name: root.isError ? "hazard-sign" : "scroll-unfurled"
        ramp: "gold"
    }
    Label {
        id: message

        x: 70
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 92
        text: root.text
        size: Theme.fontBody + 2
        rich: true
        wrap: true
        outline: 2
    }
    NumberAnimation {
        objectName: "appear"
        target: root
        property: "y"
        from: root.shownAt - 44
        to: root.shownAt
        duration: Theme.changeMs
        easing.type: Easing.OutBack
    }
}
