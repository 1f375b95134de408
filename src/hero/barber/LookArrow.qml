import QtQuick
import engine.kit

// The arrow on either side of a piece of the look, that turns to the next or the previous.
ArrowButton {
    y: 12
    width: 76
}
