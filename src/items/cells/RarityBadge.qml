import QtQuick
import engine.kit

// The name of a rarity on a pill of its colour.
Badge {
    property int rarity: 0

    text: ["Common", "Rare", "Epic", "Heroic"][rarity]
    ramp: ["slate", "blue", "violet", "fox"][rarity]
}
