import QtQuick
import engine.kit

// The way to the news, in the main menu's corner.
GameButton {
    objectName: "newsButton"
    glyph: "newspaper"
    textSize: 24
    Accessible.name: "News"
}
