import QtQuick

// A small picture with its number or words: a price, a stat, a count.
Row {
    id: root

    property string sprite
    property string text
    property int size: Theme.fontBody
    property color color: Theme.text

    spacing: 4

    Art {
        anchors.verticalCenter: parent.verticalCenter
        visible: root.sprite !== ""
        width: Math.round(root.size * 1.5)
        sprite: root.sprite
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        rich: true
        size: root.size
        color: root.color
        outline: 2
    }
}
