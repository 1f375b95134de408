import QtQuick
import engine.kit

// The three meters in the bottom left corner.
Item {
    id: root

    property real backdropOpacity: 1

    // The meter's name in its colour, left of the row.
    component Caption: Label { x: -38; height: parent.height; outline: 2 }
    // Action and movement points fill a bar, which the code steps a share a frame, and flash at each change that the
    // code counts, whether or not the amount moved.
    component SteppedTracker: Bar {
        id: bar

        property string caption
        property int amount: 0
        property int changes: 0
        property real fill: 0

        x: 50
        width: 184
        value: fill * maximum
        eased: false
        text: amount
        onChangesChanged: flash.restart()

        Caption { text: bar.caption; color: Theme.ramps[bar.ramp][0] }
        Rectangle {
            id: glare
            objectName: bar.objectName + "Glare"
            visible: opacity > 0
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: 0
        }
        NumberAnimation { id: flash; target: glare; property: "opacity"; from: 0.55; to: 0; duration: 320 }
    }

    x: Theme.margin
    y: parent.height - height - 12
    width: 248
    height: 108

    Panel { anchors.fill: parent; opacity: root.backdropOpacity }
    // Hit points are a number alone, with no bar behind it.
    Label {
        objectName: "hpTracker"
        x: 50
        y: 12
        width: 184
        height: 26
        horizontalAlignment: Text.AlignHCenter
        outline: 2

        Caption { text: "HP"; color: Theme.ramps.green[0] }
    }
    SteppedTracker { objectName: "apTracker"; y: 41; caption: "AP"; ramp: "blue" }
    SteppedTracker { objectName: "mpTracker"; y: 70; caption: "MP"; ramp: "gold" }
}
