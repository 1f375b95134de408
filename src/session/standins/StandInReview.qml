import QtQuick
import engine.kit

// Shown where the app store would ask for a rating.
StandInDialog {
    title: "Thank you!"
    notice: "This is a stand-in for an app store's review form. Nothing is sent."
    acceptText: "Close"
    cancelText: ""

    Row {
        anchors.centerIn: parent

        Repeater {
            model: 5

            Art { width: 96; sprite: "ui/star" }
        }
    }
}
