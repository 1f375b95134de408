import QtQuick
import engine.kit

// The dock of the HUD, and the black bars that replace it during a cinematic.
Item {
    id: root

    property bool playing: false
    property bool cinematic: false
    // The camera keeps the board clear of bars of this height.
    property real barSize: 56
    property real barHeight: cinematic ? barSize : 0

    anchors.fill: parent

    Behavior on barHeight { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

    Dock {
        name: "battle.hud"
        anchors.fill: parent
        opacity: root.playing && !root.cinematic ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Theme.changeMs } }
    }
    Rectangle { objectName: "cinematicTop"; width: parent.width; height: root.barHeight; color: Theme.ink }
    Rectangle {
        objectName: "cinematicBottom"
        y: parent.height - height
        width: parent.width
        height: root.barHeight
        color: Theme.ink
    }
}
