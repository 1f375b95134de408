pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The cog in the corner, and the entries that drop down from it. Only the cog folds them away again.
Item {
    id: root

    property bool folds: false
    property bool unfolded: false

    anchors.fill: parent
    z: 1

    GameButton {
        id: more
        objectName: "matchMore"
        anchors { right: parent.right; top: parent.top; margins: Theme.margin }
        visible: root.folds
        glyph: "cog"
        ramp: root.unfolded ? "blue" : "slate"
        Accessible.name: "More"
    }
    Panel {
        x: parent.width - width - Theme.margin
        y: root.unfolded ? 88 : 72
        width: entries.width + 20
        height: entries.height + 20
        visible: opacity > 0
        opacity: root.unfolded ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 120 } }
        Behavior on y { NumberAnimation { duration: 120 } }
    }
    Column {
        id: entries
        x: parent.width - width - Theme.margin - (root.folds ? 10 : 0)
        y: root.folds ? 98 : Theme.margin
        visible: root.unfolded || !root.folds
        spacing: Theme.gap

        Rows {
            id: list
            objectName: "matchButtons"

            signal chosen(int index)

            delegate: GameButton {
                id: entry

                required property var row
                required property int index

                objectName: row.name
                width: root.folds ? 176 : 64
                Accessible.name: row.label
                onTapped: list.chosen(index)

                Art { x: 14; y: entry.pressed ? 16 : 11; width: 36; sprite: entry.row.sprite }
                Label { x: 60; y: entry.pressed ? 5 : 0; width: 108; height: 58; visible: root.folds; text: entry.row.label; outline: 2 }
            }
        }
    }
}
