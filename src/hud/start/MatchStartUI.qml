import QtQuick
import engine.kit

// The two sides slam together under the name of the match, hold, and part again.
Item {
    id: root

    property string title
    property string difficulty
    property bool boss: false
    property var firstSide: []
    property var secondSide: []
    // 0 when the sides are off the screen, 1 when they meet.
    property real closed: 0

    anchors.fill: parent

    Blocker {}
    Scrim { opacity: 0.55 * Math.min(1, root.closed) }
    StartSide {
        id: left
        objectName: "firstSide"
        x: (root.closed - 1) * width
        y: Math.round(parent.height / 2 - 110)
        width: parent.width / 2
        height: 270
        fighters: root.firstSide
    }
    StartSide {
        x: parent.width - root.closed * width
        y: left.y
        width: left.width
        height: left.height
        objectName: "secondSide"
        fighters: root.secondSide
        ramp: "red"
        mirrored: true
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: left.top; bottomMargin: 22 }
        opacity: root.closed

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: text !== ""
            text: !root.boss ? root.difficulty : root.difficulty ? root.difficulty + " boss battle" : "Boss battle"
            size: Theme.fontHeading
            color: Theme.textBad
            outline: 2
        }
        Heading { text: root.title; size: 52; outline: 3 }
    }
    Item {
        id: versus
        x: parent.width / 2
        y: left.y + left.height / 2
        opacity: 0

        Art { id: burst; x: -150; y: -150; width: 300; sprite: "effects/impact" }
        Art { x: -84; y: -84; width: 168; sprite: "ui/end-turn" }
        Label { anchors.centerIn: parent; text: "VS"; title: true; size: 72; outline: 4 }
    }
    SequentialAnimation {
        objectName: "match_introduction"

        NumberAnimation { target: root; property: "closed"; from: 0; to: 1; duration: 340; easing.type: Easing.InCubic }
        ParallelAnimation {
            NumberAnimation { target: versus; property: "opacity"; to: 1; duration: 80 }
            PopIn { target: versus; from: 2.2; duration: 260 }
            NumberAnimation { target: burst; property: "scale"; from: 0.5; to: 1.6; duration: 520; easing.type: Easing.OutCubic }
            NumberAnimation { target: burst; property: "opacity"; from: 1; to: 0; duration: 520 }
        }
        PauseAnimation { duration: 900 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "closed"; to: 0; duration: 280; easing.type: Easing.InCubic }
            NumberAnimation { target: versus; property: "scale"; to: 0; duration: 220; easing.type: Easing.InBack }
        }
    }
}
