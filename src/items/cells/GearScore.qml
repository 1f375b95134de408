import QtQuick
import engine.kit

// A gear score with its emblem.
Amount {
    sprite: "glyph/crossed-swords:gold"
    color: Theme.textGold
}
