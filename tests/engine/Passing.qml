import QtQuick

// A passing effect for the test of the view pool: a value, a binding and an alias for the game to change, and a clip
// that waits before it moves.
Item {
    id: root

    property string word: "still"
    property real base: 4
    property real doubled: base * 2
    property alias caption: caption.text
    property real t: 0

    Text { id: caption; objectName: "passingCaption"; width: 40; height: 20 }
    SequentialAnimation {
        objectName: "play"

        PropertyAction { target: root; property: "t"; value: 0 }
        PauseAnimation { duration: 200 }
        NumberAnimation { target: root; property: "t"; from: 0; to: 1; duration: 300 }
    }
}
