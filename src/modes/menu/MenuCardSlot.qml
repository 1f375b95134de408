import QtQuick
import engine.kit

// A dock of the menu for a mode's card, taller on a taller canvas.
Dock {
    // How much taller than 640 the canvas is.
    required property real spare

    width: 153
    height: Math.round(124 + spare * 0.26)
}
