import QtQuick
import engine.kit

// The light that marks where a fighter has fallen, and its spirit leaving.
Item {
    Art { id: rays; x: -130; y: -170; width: 260; sprite: "ui/rays" }
    Art { id: spirit; x: -28; width: 56; sprite: "glyph/ghost:snow" }
    ParallelAnimation {
        objectName: "play"

        NumberAnimation { target: rays; property: "scale"; from: 0.2; to: 1.15; duration: 900; easing.type: Easing.OutQuint }
        NumberAnimation { target: rays; property: "rotation"; from: 0; to: 40; duration: 900 }
        NumberAnimation { targets: [rays, spirit]; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InCubic }
        NumberAnimation { target: spirit; property: "y"; from: -60; to: -160; duration: 900; easing.type: Easing.InOutSine }
    }
}
