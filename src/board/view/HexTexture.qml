import QtQuick
import engine.kit

// A picture laid over the whole of a tile, drawn just over its ground. The origin is the centre of its face.
Item {
    id: root

    // The board's tilt, seen from straight ahead: the cosine of its angle.
    property real foreshortening: 1
    transform: Scale { yScale: root.foreshortening }

    property string sprite

    onSpriteChanged: if (visible) change.restart()

    Art { id: face; x: -48; y: -48; width: 96; height: 120; sprite: root.sprite }
    // Lands with the ground beneath it.
    NumberAnimation { id: change; target: face; property: "y"; from: -62; to: -48; duration: 380; easing.type: Easing.OutBounce }
}
