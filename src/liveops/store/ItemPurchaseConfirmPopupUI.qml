pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// A wearable that is for sale: what it is, what it does, and its price on the button.
Dialog {
    id: root

    property var header: ({})
    property var orbs: []

    panelWidth: 500
    panelHeight: details.height + 132

    Column {
        id: details

        width: parent.width
        spacing: Theme.gap

        ItemHeader { width: parent.width - 48; header: root.header }
        StatLines { objectName: "stats"; width: parent.width }
        Repeater {
            model: root.orbs

            Label {
                required property string modelData

                width: details.width
                text: modelData
                rich: true
                wrap: true
                size: Theme.fontSmall + 2
            }
        }
    }
    GameButton {
        objectName: "buyItem"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        text: "Buy"
        ramp: "green"
    }
}
