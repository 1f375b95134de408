import QtQuick

// A modal panel in the middle of a dimmed screen, which pops in when shown. Children fill the room below its title.
// When `closable` it has the button "close", and a tap outside presses that too.
Item {
    id: root

    property string title
    property bool closable: true
    property real panelWidth: 640
    property real panelHeight: 380
    /// False when the component moves the panel in itself.
    property bool popsIn: true
    default property alias content: body.data

    anchors.fill: parent
    onVisibleChanged: if (visible && popsIn) popIn.restart()

    Scrim {
        id: dim

        Blocker { onClicked: if (root.closable) closeButton.tapped() }
    }
    Panel {
        id: panel

        objectName: "panel"
        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight
        ornate: true

        Heading {
            x: 80
            y: 12
            width: parent.width - 160
            height: 52
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            rich: true
            size: Theme.fontTitle - 2
            outline: 2
        }
        Item {
            id: body

            anchors { fill: parent; margins: 24; topMargin: root.title ? 76 : 24 }
        }
        GameButton {
            id: closeButton

            objectName: "close"
            x: parent.width - width - 12
            y: 12
            z: 2
            width: 56
            height: 56
            visible: root.closable
            ramp: "red"
            Accessible.name: "Close"

            Art {
                anchors { centerIn: parent; verticalCenterOffset: -3 }
                width: 30
                sprite: "ui/cross"
            }
        }
    }
    ParallelAnimation {
        id: popIn

        PopIn { target: panel; from: 0.85 }
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 0.72; duration: Theme.changeMs }
    }
}
