import QtQuick
import engine.kit

// The right half of the third row of the settings screen's account section.
Item {
    GameButton { objectName: "storePage"; x: 284; y: 136; width: 276; text: "Rate the game"; glyph: "round-star" }
}
