import engine.kit

// The cog on the main menu.
GameButton {
    objectName: "settings"
    glyph: "cog"
    textSize: 24
}
