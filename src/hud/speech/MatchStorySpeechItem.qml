import QtQuick
import engine.kit

// A step of a story, in a bubble under or over its speaker, so that those whom they face stay in sight.
Item {
    id: root

    property alias speaker: name.text
    property alias portrait: face.sprite
    property alias text: line.text
    property alias steps: counter.text
    property point feet

    anchors.fill: parent

    Tappable { objectName: "storyNext"; anchors.fill: parent; sound: ""; pressedScale: 1; Accessible.name: "Continue" }
    Label {
        id: prompt

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 56
        text: "Tap to continue"
        color: Theme.textGold

        Sway on opacity { running: root.visible; from: 1; to: 0.45; swingMs: 700 }
    }
    Tappable {
        objectName: "storySkip"
        anchors { right: parent.right; verticalCenter: prompt.verticalCenter }
        width: 130
        height: 64

        Label { anchors.centerIn: parent; text: "Skip"; color: Theme.textMuted }
    }
    Bubble {
        id: bubble
        objectName: "storyBubble"

        // Its corner is at the speaker's tile: the top-left one in the left half of the screen, else the top-right.
        readonly property bool rightSide: root.feet.x < root.width / 2
        // Near the bottom edge it hangs from the tile instead, or the step could not be read.
        readonly property bool isBelow: root.feet.y + height + 70 < root.height

        tail: Qt.point(Math.max(30, Math.min(width - 30, root.feet.x - x)), isBelow ? 0 : height)
        transformOrigin: isBelow ? (rightSide ? Item.TopLeft : Item.TopRight) : (rightSide ? Item.BottomLeft : Item.BottomRight)
        x: Math.round(Math.max(Theme.margin, Math.min(root.width - width - Theme.margin, rightSide ? root.feet.x : root.feet.x - width)))
        y: Math.round(isBelow ? root.feet.y : Math.max(Theme.margin, root.feet.y - height))
        width: 620
        height: Math.max(120, line.y + line.height + 18)

        Well {
            x: 16
            y: 16
            width: 88
            height: 88
            color: Theme.panelTop

            Art { id: face; anchors.centerIn: parent; width: 82 }
        }
        Label {
            id: name

            x: 118
            y: 12
            width: 420
            height: 32
            title: true
            size: Theme.fontHeading - 2
            color: Theme.ramps.wine[2]
        }
        Label {
            id: counter

            anchors { right: parent.right; rightMargin: 18; verticalCenter: name.verticalCenter }
            size: Theme.fontSmall
            color: Theme.line
        }
        Label { id: line; x: 118; y: 46; width: 484; size: Theme.fontBody + 2; rich: true; wrap: true; color: Theme.ink }
    }
    PopIn { objectName: "step"; target: bubble; from: 0.7 }
}
