import QtQuick
import engine.kit

// The three meters in the bottom left corner.
Item {
    id: root

    property real backdropOpacity: 1

    component Tracker: Bar {
        id: bar

        property string caption
        property int amount: 0

        x: 50
        width: 184
        text: amount
        onAmountChanged: flash.restart()

        Label { x: -38; height: parent.height; text: bar.caption; color: Theme.ramps[bar.ramp][0]; outline: 2 }
        Rectangle {
            id: glare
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

    Panel { anchors.fill: parent; opacity: 0.5 + root.backdropOpacity / 2 }
    // Hit points are a number alone; only action and movement points fill.
    Tracker { objectName: "hpTracker"; y: 12; caption: "HP"; ramp: "green" }
    // The code steps these fills a share a frame.
    component SteppedTracker: Tracker {
        property real fill: 0

        value: fill * maximum
        eased: false
    }
    SteppedTracker { objectName: "apTracker"; y: 41; caption: "AP"; ramp: "blue" }
    SteppedTracker { objectName: "mpTracker"; y: 70; caption: "MP"; ramp: "gold" }
}
