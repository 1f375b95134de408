import QtQuick
import engine.kit

// The contact form.
Dialog {
    id: root

    property bool local: false

    title: "Contact us"
    panelWidth: 860
    panelHeight: 340

    Label {
        width: parent.width
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
        text: root.local ? "You are playing without a server, so your message is only kept in your own save file."
                         : "Found a fault, or had an idea? Your message goes to whoever runs this server."
    }
    TextField { objectName: "contactMessage"; y: 64; width: parent.width; height: 64; maximumLength: 1000; placeholder: "Your message" }
    GameButton {
        objectName: "sendMessage"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 240
        ramp: "gold"
        text: "Send"
    }
}
