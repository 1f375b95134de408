import QtQuick
import engine.kit

// The notice that there is no room for more items.
Dialog {
    title: "Inventory Full"
    panelHeight: 290

    Art { id: bag; anchors.verticalCenter: parent.verticalCenter; width: 150; sprite: "rewards/bag" }
    Label {
        anchors { left: bag.right; right: parent.right; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        text: "You won't find new items until there is room for them. Dismantle what you don't need, or add more slots."
        wrap: true
        size: Theme.fontBody + 2
    }
}
