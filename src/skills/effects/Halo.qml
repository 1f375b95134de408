import QtQuick

// The still ring of runes under a fighter whose stats a skill has changed for the rest of the match.
Item {
    id: root

    property string ramp: "flame"

    GroundRing {
        y: 0
        size: 104
        sprite: `effects/summon-circle:flame=${root.ramp}`
        opacity: 0.7
    }
}
