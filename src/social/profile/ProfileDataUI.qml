pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The player's name, the button that changes it, and their statistics in two columns.
Item {
    id: root

    property string name
    property var lines: []

    x: 208
    width: 352
    height: 224

    Label { width: parent.width - 80; height: 64; text: root.name; size: Theme.fontHeading + 4; color: Theme.textGold; outline: 2 }
    GameButton { objectName: "changeName"; anchors.right: parent.right; glyph: "quill-ink"; Accessible.name: "Change name" }
    Well {
        anchors { fill: parent; topMargin: 76 }

        Grid {
            anchors.centerIn: parent
            rows: 4
            flow: Grid.TopToBottom

            Repeater {
                model: root.lines

                Label {
                    required property string modelData
                    required property int index

                    width: index < 4 ? 136 : 184
                    height: 32
                    text: modelData
                    size: Theme.fontBody - 1
                }
            }
        }
    }
}
