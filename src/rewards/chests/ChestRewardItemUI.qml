import QtQuick
import engine.kit
import rewards.tile

// The chest on its pedestal: it drops into place, waits, strains at its lock and bursts.
Tappable {
    id: root

    property string sprite
    property color color: Theme.textGold

    function prepare() {
        straining.stop();
        chest.rotation = 0;
        chest.scale = 1;
        dropping.restart();
    }
    function strain() { straining.restart(); }
    function burst() {
        sparks.burst();
        bursting.restart();
    }

    width: 400
    height: 400
    pressedScale: 1

    Shine { id: shine; x: -70; y: -100; width: 540; color: root.color }
    Art { y: 250; width: 400; height: 160; sprite: "props/plinth" }
    Art { x: 70; y: 266; width: 260; height: 64; sprite: "ui/shadow"; stretch: true }
    Art { id: chest; x: 56; y: 50; width: 288; sprite: root.sprite; transformOrigin: Item.Bottom }
    Sparks { id: sparks; x: 200; y: 170; color: root.color; reach: 340 }

    NumberAnimation {
        id: dropping
        target: chest
        property: "y"
        from: -160
        to: 50
        duration: 520
        easing.type: Easing.OutBounce
    }
    ParallelAnimation {
        id: straining

        NumberAnimation { target: chest; property: "scale"; to: 0.88; duration: 1400; easing.type: Easing.InQuad }
        NumberAnimation { target: shine; property: "scale"; to: 0.5; duration: 1400; easing.type: Easing.InQuad }
        SequentialAnimation {
            loops: 7

            NumberAnimation { target: chest; property: "rotation"; to: -6; duration: 50 }
            NumberAnimation { target: chest; property: "rotation"; to: 6; duration: 90 }
            NumberAnimation { target: chest; property: "rotation"; to: 0; duration: 50 }
        }
    }
    ParallelAnimation {
        id: bursting

        PopIn { target: chest; from: 1.25; duration: 320 }
        NumberAnimation { target: shine; property: "scale"; from: 1.8; to: 1; duration: 600 }
    }
}
