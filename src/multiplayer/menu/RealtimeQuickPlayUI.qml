import QtQuick
import engine.kit

// A search in progress: a glass that circles the arena's medallion until swords cross on it.
Dialog {
    id: root

    property string status
    property string range
    property int seconds
    property bool searching: false
    property bool found: false

    closable: false
    panelWidth: 560
    panelHeight: 480
    onFoundChanged: if (found) clash.restart()

    Art { anchors.centerIn: medallion; width: 340; visible: root.found; opacity: 0.6; sprite: "ui/glow" }
    Art {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        sprite: "ui/medallion"

        Glyph {
            id: glass

            property real angle

            x: (parent.width - width) / 2 + 12 * Math.cos(angle)
            y: (parent.height - height) / 2 + 12 * Math.sin(angle)
            width: 84
            visible: !root.found
            name: "magnifying-glass"
            ramp: "ice"

            NumberAnimation on angle { running: root.visible && root.searching; loops: Animation.Infinite; from: 0; to: 2 * Math.PI; duration: 1600 }
        }
        Glyph { id: swords; anchors.centerIn: parent; width: 104; visible: root.found; name: "crossed-swords"; ramp: "gold" }
    }
    Label {
        y: 180
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.status
        size: Theme.fontHeading + 2
        color: root.found ? Theme.textGood : Theme.text
    }
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 232
        width: 380
        height: 56

        Amount { x: 20; anchors.verticalCenter: parent.verticalCenter; sprite: "rewards/trophy"; text: root.range; size: 24 }
        Amount { x: 280; anchors.verticalCenter: parent.verticalCenter; sprite: "glyph/hourglass:gold"; text: root.seconds; size: 24 }
    }
    GameButton {
        objectName: "cancelSearch"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        visible: root.searching
        text: "Cancel"
        ramp: "red"
    }
    PopIn { id: clash; target: swords; from: 2.4; duration: 380 }
}
