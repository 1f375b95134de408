import QtQuick
import engine.kit

// Stands where the details panel will, and says how to fill it.
Panel {
    id: root

    property string glyph
    property string text

    anchors { top: parent?.top; right: parent?.right; bottom: parent?.bottom }
    width: 340

    EmptyNote { glyph: root.glyph; text: root.text }
}
