pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// One of the ledge's idlers: a figure that breathes while it waits and hops when tapped.
Tappable {
    id: idler

    property string sprite
    property int breathMs: 1600

    height: width
    visible: sprite !== ""
    pressedScale: 1
    sound: "tap"
    onTapped: hop.restart()

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: idler.height * 0.83
        width: idler.width * 0.62
        height: idler.width * 0.18
        sprite: "ui/shadow"
        stretch: true
    }
    Art {
        id: body

        width: idler.width
        sprite: idler.sprite
        transform: Scale {
            origin.y: idler.height * 0.92
            yScale: 1.0125 - 0.0125 * Math.cos(Ambient.loop(idler.breathMs) * 2 * Math.PI)
        }
    }
    SequentialAnimation {
        id: hop

        NumberAnimation { target: body; property: "y"; to: -28; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { target: body; property: "y"; to: 0; duration: 320; easing.type: Easing.OutBounce }
    }
}
