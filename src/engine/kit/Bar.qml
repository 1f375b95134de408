import QtQuick

// A meter. `preview` is the part of the value that the aimed action would take away.
Rectangle {
    id: root

    property real value: 0
    property real maximum: 100
    property real preview: 0
    property string ramp: "green"
    // A flat colour in place of the ramp, while it is set.
    property string fill
    property string text
    // Off for a bar that code already moves a little each frame.
    property bool eased: true
    readonly property real inset: height < 16 ? 2 : 3

    function spanOf(amount: real): real {
        const share = maximum > 0 ? Math.max(0, Math.min(1, amount / maximum)) : 0
        return (width - 2 * inset) * share
    }

    implicitWidth: 200
    implicitHeight: 26
    radius: height * 0.36
    color: "#2a2444"
    border { width: inset; color: Theme.ink }

    Rectangle {
        x: root.inset
        y: root.inset
        width: root.spanOf(root.value)
        height: fill.height
        radius: fill.radius
        color: Theme.ramps[root.ramp][0]
        visible: root.preview > 0
    }
    Rectangle {
        id: fill

        objectName: root.objectName ? root.objectName + "Fill" : ""
        x: root.inset
        y: root.inset
        width: root.spanOf(root.value - root.preview)
        height: root.height - 2 * root.inset
        radius: root.radius - root.inset
        color: root.fill
        gradient: root.fill !== "" ? null : ramped
        Gradient {
            id: ramped

            GradientStop { position: 0; color: Theme.ramps[root.ramp][0] }
            GradientStop { position: 0.45; color: Theme.ramps[root.ramp][1] }
            GradientStop { position: 0.75; color: Theme.ramps[root.ramp][1] }
            GradientStop { position: 1; color: Theme.ramps[root.ramp][2] }
        }
        Behavior on width {
            enabled: root.eased && root.visible
            NumberAnimation { duration: Theme.changeMs; easing.type: Easing.OutCubic }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: root.text !== ""
        text: root.text
        size: Theme.fontSmall
        outline: 2
    }
}
