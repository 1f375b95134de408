import QtQuick
import engine.kit

// The screen between the menu and a match, over its picture in the world. Tips go into its dock.
Item {
    anchors.fill: parent

    Blocker {}
    Column {
        anchors.centerIn: parent
        spacing: Theme.margin

        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 150; sprite: "pets/ember-fox" }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading..."
            size: Theme.fontTitle
        }
        Bar { objectName: "loadingProgress"; anchors.horizontalCenter: parent.horizontalCenter; width: 440; ramp: "gold" }
        Dock { name: "loading.tip"; width: 800; height: 90 }
    }
}
