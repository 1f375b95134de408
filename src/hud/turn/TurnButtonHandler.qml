import QtQuick
import engine.kit

// The big hexagon in the corner: the end-turn button on the player's turns, and a dull plate that says whose turn it is
// on the others.
Item {
    id: root

    property bool offered: false
    property bool ready: false
    property string whoseTurn
    property string side

    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 12; bottomMargin: 6 }
    width: 160
    height: 160

    Art {
        anchors.fill: parent
        scale: 0.86
        visible: button.scale < 0.9 && root.whoseTurn !== ""
        sprite: "ui/end-turn"
        grey: true
        tint: root.side === "Enemy" ? "#a8444f" : root.side === "Ally" ? "#4f74b8" : "#5a5f8c"

        Glyph { x: 58; y: 26; width: 44; name: root.side ? "crossed-swords" : "flying-flag" }
        Label {
            x: 20; y: 70; width: 120; height: 52
            horizontalAlignment: Text.AlignHCenter
            text: root.whoseTurn
            wrap: true
            size: 21
            outline: 2
        }
    }
    Art {
        id: flash
        anchors.fill: parent
        opacity: 0
        sprite: "ui/end-turn"
    }
    Tappable {
        id: button

        // It pops up as the player's first turn comes, in a frame that has much else to draw.
        property bool drawnAheadHidden: true

        objectName: "endTurn"
        anchors.fill: parent
        enabled: root.offered && root.ready
        visible: scale > 0.05
        scale: !root.offered ? 0 : pressed ? pressedScale : 1
        sound: "confirm"
        Accessible.role: Accessible.Button
        Accessible.name: "End turn"

        Art { anchors.fill: parent; sprite: "ui/end-turn" }
        Glyph { x: 55; y: 26; width: 50; name: "sands-of-time" }
        Label { y: 78; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "End turn"; size: 26; outline: 2.5 }
        Art {
            anchors.fill: parent
            sprite: "ui/end-turn"
            tint: Theme.ink
            opacity: root.ready ? 0 : 0.5

            Behavior on opacity { NumberAnimation { duration: 150 } }
        }
    }
    ParallelAnimation {
        id: pressEffect
        objectName: "pressEffect"
        NumberAnimation { target: flash; property: "scale"; from: 0.9; to: 1.35; duration: 320; easing.type: Easing.OutCubic }
        NumberAnimation { target: flash; property: "opacity"; from: 0.8; to: 0; duration: 320 }
    }
}
