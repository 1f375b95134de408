pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The title screen.
Item {
    id: root

    property string version
    // True while the server is being waited for.
    property bool waiting: false
    // The backdrop covers the screen, and the figures must stay on its hexes.
    readonly property real zoom: Math.max(width / 1280, height / 640)

    anchors.fill: parent

    Blocker {}
    Art { anchors.fill: parent; sprite: "backdrops/title"; cover: true }

    Repeater {
        model: [
            { sprite: "companions/ranger", x: 548, y: 550, size: 185 },
            { sprite: "enemies/moss-golem", x: 742, y: 552, size: 215, facesLeft: true },
            { sprite: "pets/ember-fox", x: 498, y: 612, size: 130 },
            { sprite: "enemies/goblin", x: 778, y: 608, size: 150, facesLeft: true },
            { sprite: "hero/body-plate-back+hero/base-body+hero/shoes-sabatons+hero/body-plate+hero/main-sword+hero/base-hands"
                      + "+hero/base-head+hero/face-bold+hero/head-plumed-helm+hero/off-kite-shield", x: 640, y: 612, size: 225 }
        ]

        Art {
            required property var modelData

            x: root.width / 2 + (modelData.x - 640) * root.zoom - width / 2
            y: root.height / 2 + (modelData.y - 320) * root.zoom - height * 236 / 256
            width: Math.round(modelData.size * root.zoom)
            sprite: modelData.sprite
            mirror: modelData.facesLeft === true
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.07
        spacing: 2

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Hexbound"
            title: true
            height: 150
            size: 128
            color: "#fff3c0"
            shade: "#f5a524"
            outline: 6
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 40; sprite: "ui/divider" }
        Label {
            objectName: "connectingText"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 44
            size: Theme.fontHeading
            outline: 3
        }
    }

    Label {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        text: "Version " + root.version
        size: Theme.fontSmall
        color: Theme.textMuted
        outline: 2
    }
    // The login starts by itself, so the button is only offered when it drags on.
    GameButton {
        id: start
        objectName: "startGame"

        property bool due: false

        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 200
        visible: root.waiting && due
        ramp: "gold"
        text: "Start"
    }
    Timer { interval: 4000; running: root.waiting; onTriggered: start.due = true }

    // Its first step is taken as it starts, so that the screen begins to lift in the frame that lets the menu be seen.
    NumberAnimation { objectName: "connection_fade"; target: root; property: "opacity"; from: 0.95; to: 0; duration: 300 }
}
