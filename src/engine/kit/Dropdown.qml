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
    // Past this many, the list scrolls.
    property int shownOptions: options.length

    signal picked(int index)

    text: options[current] ?? ""
    onTapped: open = !open
    // A long list opens on the current option.
    onOpenChanged: if (open) list.contentY = Math.max(0, Math.min(current * 48, list.contentHeight - list.height))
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
        height: list.height + 2 * Theme.gap
        visible: root.open
        solid: true

        ScrollArea {
            id: list

            y: Theme.gap
            width: root.width
            height: Math.min(root.options.length, root.shownOptions) * 48

            Column {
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
}
