import QtQuick
import engine.kit

// The ink around a tile, drawn under all tiles so that only the board's outline shows, and the rock below the front row.
Item {
    property bool hasUnderside: false

    Art { x: -48; y: 30; width: 96; height: 120; visible: parent.hasUnderside; sprite: visible ? "tiles/underside" : "" }
    Art { x: -54; y: -54; width: 108; height: 132; sprite: "tiles/contour" }
}
