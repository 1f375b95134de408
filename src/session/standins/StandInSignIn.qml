import QtQuick
import engine.kit

// Shown where Google would ask the player to sign in.
StandInDialog {
    title: "Sign in"
    notice: "This is a stand-in for Google sign-in. Google is not contacted, and whoever types the same name gets the same account."
    acceptText: "Sign in"
    canAccept: account.text.trim() !== ""

    Label { anchors.horizontalCenter: parent.horizontalCenter; y: 24; text: "Make up an account name. Never type a real password." }
    TextField {
        id: account
        objectName: "standInAccount"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: 440
        height: 64
        maximumLength: 60
        placeholder: "Account name"
    }
}
