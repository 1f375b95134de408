pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import hero.roster

// Asks which of the two selected companions makes room for another.
Dialog {
    id: root

    signal picked(int index)

    title: "Abandon a Companion"
    panelHeight: 350

    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Only two can come along. Who stays behind?" }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        spacing: 40

        Rows {
            objectName: "selected"

            RosterCard {
                required property var row
                required property int index

                objectName: "abandon" + index
                entry: row
                onTapped: root.picked(index)
            }
        }
    }
}
