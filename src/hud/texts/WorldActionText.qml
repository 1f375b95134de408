import QtQuick
import engine.kit

// A number or word that pops up over a fighter and drifts away.
Item {
    id: root

    property alias text: label.text
    property alias icon: icon.sprite
    property color color
    // 0.6 is an ordinary text, 1.1 the heaviest blow.
    property real fontSize: 0.6

    Item {
        id: floater

        Art {
            id: icon

            // Four fifths of the text's size, a blank before it, so that the stat it names reads before the number.
            anchors { right: label.left; rightMargin: Math.round(label.size / 4); verticalCenter: label.verticalCenter }
            width: Math.round(label.size * 0.8)
        }
        Label {
            id: label

            anchors.centerIn: parent
            rich: true
            size: Math.max(Theme.fontSmall, Math.round(root.fontSize * 47))
            color: root.color
            outline: size > 26 ? 3.5 : 2.5
        }
    }
    // Rises one world unit a second (37.5 px), a third as fast for the slow words, and fades over its two seconds.
    readonly property real riseSpeed: /CRITICAL|OVERKILL/.test(text) ? 0.3 : 1
    // Jumps from half its size to 1.8 times, then settles, by 0.05 of a font size each frame.
    readonly property real frameMs: 1000 / 60
    ParallelAnimation {
        objectName: "play"

        SequentialAnimation {
            NumberAnimation { target: floater; property: "scale"; from: 0.5; to: 1.8; duration: root.fontSize * 1.3 / 0.05 * root.frameMs }
            NumberAnimation { target: floater; property: "scale"; to: 1; duration: root.fontSize * 0.8 / 0.05 * root.frameMs }
        }
        NumberAnimation { target: floater; property: "y"; from: 0; to: -75 * root.riseSpeed; duration: 2000 }
        NumberAnimation { target: floater; property: "opacity"; from: 1; to: 0; duration: 2000 }
    }
}
