import QtQuick

// A modal panel in the middle of a dimmed screen, which pops in when shown. Children fill the room below its title.
// When `closable` it has the button "close", and a tap outside presses that too.
Item {
    id: root

    property string title
    property bool closable: true
    property real panelWidth: 640
    property real panelHeight: 380
    default property alias content: body.data

    anchors.fill: parent
    onVisibleChanged: if (visible) popIn.restart()

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.ink
        opacity: 0.72

        Blocker { onClicked: if (root.closable) closeButton.tapped() }
    }
    Panel {
        id: panel

        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight
        ornate: true

        Label {
            x: 80
            y: 12
            width: parent.width - 160
            height: 52
            horizontalAlignment: Text.AlignHCenter
            text: root.title
            rich: true
            title: true
            size: Theme.fontTitle - 2
            color: Theme.textGold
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

        NumberAnimation { target: panel; property: "scale"; from: 0.85; to: 1; duration: Theme.changeMs; easing.type: Easing.OutBack }
        NumberAnimation { target: dim; property: "opacity"; from: 0; to: 0.72; duration: Theme.changeMs }
    }
}
