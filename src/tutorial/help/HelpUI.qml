pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A few lines of help, each under a bullet.
Dialog {
    id: root

    property var lines: []

    title: "Help"
    panelWidth: 780
    panelHeight: Math.min(height - 40, list.height + 112)

    ScrollArea {
        anchors.fill: parent

        Column {
            id: list

            spacing: 14

            Repeater {
                model: root.lines

                Row {
                    id: line

                    required property string modelData

                    spacing: 12

                    Glyph { y: 4; width: 18; name: "plain-circle"; ramp: "gold" }
                    Label { width: 690; text: line.modelData; rich: true; wrap: true; size: Theme.fontBody + 2 }
                }
            }
        }
    }
}
