import QtQuick
import engine.kit

// A panel for the test of scenes built ahead: a sprite, a caption and a dock of its own.
Item {
    objectName: "heldPanel"
    anchors.fill: parent

    signal pinged()

    Art { objectName: "heldArt"; width: 72; sprite: "ui/medallion" }
    Label { objectName: "heldCaption"; y: 80; width: 200; height: 30; text: "Ready" }
    Dock { objectName: "heldDock"; name: "heldPanel.badge"; y: 120; width: 100; height: 100 }
}
