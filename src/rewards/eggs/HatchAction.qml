import QtQuick
import engine.kit

// One of the hatchery's large buttons.
GameButton {
    width: 220
    height: 76
    textSize: Theme.fontHeading
}
