import QtQuick
import engine.kit

// The marks in a cell's corner: a tick for what the hero has with them, and a flag for what is new.
Row {
    id: root

    property bool chosen: false
    property bool isNew: false

    x: -2
    y: -2

    Badge { visible: root.chosen; ramp: "green"; glyph: "check-mark" }
    Badge { visible: root.isNew; height: 24; text: "New" }
}
