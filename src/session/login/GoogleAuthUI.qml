import QtQuick
import engine.kit

// The first row of the settings screen's account section.
Row {
    spacing: Theme.gap

    GameButton { objectName: "linkAccount"; width: login.visible ? 276 : 560; ramp: "green"; glyph: "linked-rings" }
    GameButton { id: login; objectName: "loginWithGoogle"; width: 276; text: "Log in with Google"; glyph: "key" }
}
