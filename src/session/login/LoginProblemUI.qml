import QtQuick
import engine.kit

// Why the login has stopped.
Dialog {
    id: root

    property string message
    property bool canRetry: true

    closable: false
    panelWidth: 700
    panelHeight: 130 + problem.height + (canRetry ? 80 : 0)

    Label {
        id: problem
        width: parent.width
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: root.message
    }
    GameButton {
        objectName: "retryLogin"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        visible: root.canRetry
        ramp: "gold"
        text: "Retry"
    }
}
