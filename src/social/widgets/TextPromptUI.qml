import QtQuick
import engine.kit

// A note, one line to type, and the button that sends it.
Dialog {
    id: root

    property string note
    property string action
    property string failure
    property int price

    panelHeight: 340

    Label { width: parent.width; height: 36; horizontalAlignment: Text.AlignHCenter; text: root.note; color: Theme.textMuted }
    TextField { objectName: "promptInput"; y: 52; width: parent.width; height: 64 }
    Label { y: 124; width: parent.width; height: 36; horizontalAlignment: Text.AlignHCenter; text: root.failure; color: Theme.textBad }
    GameButton {
        objectName: "promptConfirm"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        ramp: root.price > 0 ? "gold" : "green"
        text: root.action
        cost: root.price > 0 ? root.price : ""
        costSprite: "currency/gems"
    }
}
