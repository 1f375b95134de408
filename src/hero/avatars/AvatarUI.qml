pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Every avatar, the commonest first, to choose among.
Dialog {
    title: "Avatar"
    panelWidth: 612
    panelHeight: 600

    ScrollGrid {
        id: grid
        objectName: "avatars"

        signal chosen(int index)

        anchors { fill: parent; bottomMargin: 64 }
        cellWidth: 140
        delegate: Item {
            id: cell

            required property var row
            required property int index

            width: 140
            height: 140

            AvatarItemUI {
                objectName: "avatar" + cell.row.id
                anchors.centerIn: parent
                width: 120
                avatar: cell.row
                locked: cell.row.locked
                enabled: !locked
                selected: cell.row.selected
                onTapped: grid.chosen(cell.index)
            }
        }
    }
    Toggle {
        objectName: "showAvatar"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: "Show avatar"
    }
}
