import QtQuick
import engine.kit

// The newest line of the event feed, which slides in from below.
Tappable {
    id: root
    objectName: "eventFeed"

    property string text

    // It takes taps above its strip too, to be as tall as a finger needs.
    anchors { fill: parent; topMargin: -28 }
    Accessible.role: Accessible.Button
    Accessible.name: "Event feed"
    onTextChanged: if (visible) arrive.restart()

    Rectangle {
        anchors { fill: parent; topMargin: 28 }
        radius: height / 2
        color: Qt.alpha(Theme.ink, 0.82)
        border { width: 2; color: Theme.line }
        clip: true

        Glyph { x: 10; y: 5; width: 26; name: "trumpet-flag"; ramp: "gold" }
        Label { id: line; x: 44; width: parent.width - 58; height: parent.height; text: root.text; rich: true; size: Theme.fontSmall }
    }
    NumberAnimation { id: arrive; target: line; property: "y"; from: 30; to: 0; duration: Theme.changeMs; easing.type: Easing.OutCubic }
}
