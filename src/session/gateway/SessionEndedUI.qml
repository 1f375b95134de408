import QtQuick
import engine.kit

// Stays until the player logs in again, since nothing more can be saved.
Dialog {
    title: "Session ended"
    closable: false
    panelHeight: 270

    Label {
        width: parent.width
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: "Your account has logged in somewhere else. Log in again to go on playing here. What you have earned so far is kept."
    }
    GameButton {
        objectName: "logInAgain"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        ramp: "gold"
        text: "Log in again"
    }
}
