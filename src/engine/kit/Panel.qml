pragma ComponentBehavior: Bound
import QtQuick

// The surface behind every group of controls. Keep `ornate` for the screen's focus.
Item {
    id: root

    property bool ornate: false
    property bool solid: !(parent instanceof MouseArea)
    property color trim: ornate ? Theme.brass : Theme.line
    property color topColor: Theme.panelTop
    property real radius: ornate ? 10 : Theme.radius

    // Taps on a panel don't reach what lies behind it, unless it is the face of a button.
    MouseArea {
        anchors.fill: parent
        enabled: root.solid
    }
    Rectangle {
        y: 5
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.ink
        opacity: 0.45
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.ink
    }
    // Square and opaque, which a rounded shape is not to the renderer, so that a change behind the panel's body is not
    // painted again beneath it. The body covers it.
    Rectangle {
        anchors { fill: parent; margins: root.radius }
        color: Theme.ink
    }
    Rectangle {
        anchors { fill: parent; margins: 2 }
        radius: root.radius - 2
        border { width: 2; color: root.trim }
        gradient: Gradient {
            GradientStop { position: 0; color: root.topColor }
            GradientStop { position: 0.6; color: Theme.panelBottom }
        }
    }
    Repeater {
        model: root.ornate ? 4 : 0

        Art {
            required property int index

            x: index === 1 || index === 2 ? root.width - width + 4 : -4
            y: index >= 2 ? root.height - height + 4 : -4
            z: 1
            width: 30
            rotation: index * 90
            sprite: "ui/panel-corner"
        }
    }
}
