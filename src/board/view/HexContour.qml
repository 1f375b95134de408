import QtQuick
import engine.kit

// The ink around a tile, drawn under all tiles so that only the board's outline shows, and the ground below the
// board's edges.
Item {
    id: root

    // The board's tilt, seen from straight ahead: the cosine of its angle.
    property real foreshortening: 1
    transform: Scale { yScale: root.foreshortening }
    property string underside: ""

    Art { x: -48; y: 30; width: 96; height: 120; visible: parent.underside !== ""; sprite: parent.underside }
    Art { x: -54; y: -54; width: 108; height: 132; sprite: "tiles/contour" }
}
