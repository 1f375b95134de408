import QtQuick
import engine.kit

// Stands in the middle of a list that has no rows, and says why.
Column {
    id: root

    property string text
    property string glyph

    anchors.centerIn: parent
    visible: text !== ""
    spacing: Theme.gap

    Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 104; name: root.glyph; ramp: "slate" }
    Label { anchors.horizontalCenter: parent.horizontalCenter; text: root.text; size: Theme.fontHeading; color: Theme.textMuted }
}
