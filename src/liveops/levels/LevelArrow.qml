pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Turns the reward track to the next or the earlier ten levels.
ArrowButton {
    width: 88
}
