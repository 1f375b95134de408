pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import liveops.store

// The arena's wares, in a row that scrolls sideways.
Panel {
    anchors.fill: parent

    Heading { x: 20; y: 6; height: 36; text: "Token Shop"; outline: 2 }
    ScrollList {
        id: wares
        objectName: "pvpWares"

        signal chosen(int index)

        anchors { fill: parent; margins: 12; topMargin: 42; bottomMargin: 8 }
        orientation: ListView.Horizontal
        delegate: StoreItemUI {
            required property var row
            required property int index

            objectName: "ware" + row.id
            width: 178
            height: wares.height - 8
            offer: row
            soldOutText: "Owned"
            onTapped: wares.chosen(index)
        }
    }
}
