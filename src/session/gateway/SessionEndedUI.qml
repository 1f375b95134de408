import QtQuick
import engine.kit

// Stays until the player logs in again: a notice that passed would leave them playing on with nothing saved. The
// server refuses a ticket that has run its time just as one that a later login replaced, so the notice gives both causes
// rather than guess one.
Dialog {
    title: "Session ended"
    closable: false
    panelHeight: 270

    Label {
        width: parent.width
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        text: "This session has ended: your account has logged in somewhere else, or has stayed logged in too long. Log in again to go on playing here. What you have earned so far is kept."
    }
    GameButton {
        objectName: "logInAgain"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        ramp: "gold"
        text: "Log in again"
    }
}
