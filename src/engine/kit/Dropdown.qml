pragma ComponentBehavior: Bound
import QtQuick

// A button that opens a list of `options` (texts) below itself. Give it a `z` above the siblings that it opens over.
GameButton {
    id: root

    property var options: []
    property int current: 0
    property bool open: false
    // For one at the bottom of the screen.
    property bool opensUp: false

    signal picked(int index)

    text: options[current] ?? ""
    onTapped: open = !open
    onVisibleChanged: open = false

    Glyph {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: -3 }
        width: 18
        name: "play-button"
        rotation: root.opensUp ? -90 : 90
    }
    Panel {
        y: root.opensUp ? -height - 4 : root.height + 4
        width: root.width
        height: choices.height + 2 * Theme.gap
        visible: root.open
        solid: true

        Column {
            id: choices

            y: Theme.gap

            Repeater {
                model: root.options

                Tappable {
                    id: choice

                    required property string modelData
                    required property int index

                    objectName: root.objectName + "Option" + index
                    width: root.width
                    height: 48
                    onTapped: {
                        root.open = false
                        root.current = index
                        root.picked(index)
                    }

                    Label {
                        anchors { fill: parent; margins: Theme.gap }
                        horizontalAlignment: Text.AlignHCenter
                        text: choice.modelData
                        color: choice.index === root.current ? Theme.textGold : Theme.text
                    }
                }
            }
        }
    }
}
