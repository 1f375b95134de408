import QtQuick
import engine.kit

// A pick-up, which pops up and then hovers over its shadow.
Item {
    id: root

    property string sprite
    property string ramp: "gold"

    NumberAnimation on scale { from: 0; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 3 }

    Art { x: -26; y: -12; width: 52; height: 22; stretch: true; sprite: "ui/shadow" }
    Art { x: -48; y: -80; width: 96; opacity: 0.6; sprite: "ui/glow"; tint: Theme.ramps[root.ramp][0] }
    Art {
        x: -28
        width: 56
        sprite: root.sprite

        Sway on y { running: root.visible; from: -56; to: -64; swingMs: 800 }
    }
}
