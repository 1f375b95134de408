import QtQuick
import engine.kit

// A badge for the test of scenes built ahead, which fills the dock that it is put into.
Item {
    objectName: "heldBadge"
    anchors.fill: parent

    Art { anchors.fill: parent; sprite: "ui/knob-off" }
}
