import QtQuick
import engine.kit

// A quiet picture and a sentence, in the middle of a panel with nothing else to show.
Column {
    id: root

    property string glyph
    property string text

    anchors.centerIn: parent
    width: parent.width - 64
    spacing: Theme.margin

    Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 104; name: root.glyph; ramp: "slate" }
    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.text
        wrap: true
        color: Theme.textMuted
    }
}
