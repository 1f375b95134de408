import QtQuick
import engine.kit

// A step of a story, in a bubble that points at its speaker from the roomier side.
Item {
    id: root

    property alias speaker: name.text
    property alias portrait: face.sprite
    property alias text: line.text
    property alias steps: counter.text
    property point point

    anchors.fill: parent

    Tappable { objectName: "storyNext"; anchors.fill: parent; sound: ""; pressedScale: 1; Accessible.name: "Continue" }
    Label {
        id: prompt

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        height: 56
        text: "Tap to continue"
        color: Theme.textGold

        SequentialAnimation on opacity {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.45; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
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

        tailLeft: root.point.x < root.width / 2
        tailY: Math.max(28, Math.min(height - 28, root.point.y - y))
        x: Math.round(tailLeft ? root.point.x + 72 : root.point.x - 72 - width)
        y: Math.round(Math.max(Theme.margin, Math.min(root.height - height - Theme.margin, root.point.y - height / 2)))
        width: 480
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
            width: 280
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
        Label { id: line; x: 118; y: 46; width: 344; rich: true; wrap: true; color: Theme.ink }
    }
    NumberAnimation {
        objectName: "step"
        target: bubble
        property: "scale"
        from: 0.7
        to: 1
        duration: Theme.changeMs
        easing.type: Easing.OutBack
    }
}
