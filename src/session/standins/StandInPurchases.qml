import QtQuick
import engine.kit

// Shown where the app store would ask for payment.
StandInDialog {
    id: root

    property string product
    property string price

    title: "Purchase"
    notice: "This is a stand-in for an app store. No money is taken, whatever the price says."
    acceptText: "Take it free"

    Art { x: 50; anchors.verticalCenter: parent.verticalCenter; width: 150; sprite: "rewards/gift" }
    Label { x: 230; y: 36; width: parent.width - x; height: 48; text: root.product; title: true; size: Theme.fontHeading + 4 }
    Label { x: 230; y: 90; text: root.price; size: Theme.fontTitle; color: Theme.textGold }
}
