import QtQuick
import engine.kit

// One of the buttons beneath the hero.
GameButton {
    textSize: Theme.fontBody
}
