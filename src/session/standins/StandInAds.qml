import QtQuick
import engine.kit

// Shown where a rewarded video would play.
StandInDialog {
    id: root

    property real progress: 0

    title: "A short break"
    notice: "This is a stand-in for a video advert. Nothing is fetched and nothing is sent."
    acceptText: "Collect"
    cancelText: "Skip"
    canAccept: progress >= 1

    Art {
        x: bar.x + bar.width * root.progress - width * 0.7
        y: bar.y - height + 12 - Math.abs(Math.sin(root.progress * Math.PI * 9)) * 18
        width: 150
        sprite: "enemies/treasure-goblin"
    }
    Bar {
        id: bar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
        width: 460
        ramp: "gold"
        eased: false
        maximum: 1
        value: root.progress
    }
}
