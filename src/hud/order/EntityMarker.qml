import QtQuick
import engine.kit

// A ring that closes in on a fighter twice, to show which one a portrait belongs to.
Item {
    Art { id: ring; x: -70; y: -90; width: 140; sprite: "effects/aura:flame=gold" }
    ParallelAnimation {
        objectName: "play"
        loops: 2
        NumberAnimation { target: ring; property: "scale"; from: 1.7; to: 0.8; duration: 480; easing.type: Easing.OutCubic }
        SequentialAnimation {
            NumberAnimation { target: ring; property: "opacity"; from: 0; to: 1; duration: 160 }
            NumberAnimation { target: ring; property: "opacity"; to: 0; duration: 320; easing.type: Easing.InCubic }
        }
    }
}
