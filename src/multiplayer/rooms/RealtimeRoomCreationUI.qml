import QtQuick
import engine.kit

// A room of the player's own: its map, mode and sides, then the wait for whoever picks it from the browser.
Dialog {
    id: root

    property string status
    property string error
    property bool creating: false
    property bool waiting: false

    title: "Create Room"
    closable: !creating && !waiting
    panelWidth: 560
    panelHeight: 480

    Column {
        id: choices

        anchors.horizontalCenter: parent.horizontalCenter
        // An open list lies over the texts and buttons below.
        z: 1
        spacing: Theme.gap
        enabled: !root.creating && !root.waiting

        RoomChoice { caption: "Map"; z: 3; Dropdown { objectName: "mapChoice"; width: 300; shownOptions: 6 } }
        RoomChoice { caption: "Mode"; z: 2; Dropdown { objectName: "modeChoice"; width: 300; shownOptions: 5 } }
        RoomChoice { caption: "Players"; z: 1; Dropdown { objectName: "playersChoice"; width: 300 } }
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: choices.bottom; topMargin: Theme.margin * 2 }
        text: "A friendly duel: no rating is won or lost"
        color: Theme.textMuted
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: buttons.top; bottomMargin: Theme.margin }
        text: root.error !== "" ? root.error : root.status
        size: Theme.fontBody + 2
        color: root.error !== "" ? Theme.textBad : Theme.textGood
    }
    Item {
        id: buttons

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        height: 64

        GameButton {
            objectName: "confirmRoom"
            anchors.fill: parent
            visible: !root.waiting
            enabled: !root.creating
            text: "Create"
            ramp: "green"
        }
        GameButton {
            objectName: "leaveRoom"
            anchors.fill: parent
            visible: root.waiting
            text: "Leave"
            ramp: "red"
        }
    }
    BusyMark { anchors.centerIn: parent; visible: root.creating }
}
