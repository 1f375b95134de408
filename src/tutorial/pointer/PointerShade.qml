import QtQuick
import engine.kit

// Shade that stops taps, around the spotlight's hole.
Rectangle {
    color: Theme.ink
    opacity: 0.55

    Blocker {}
}
