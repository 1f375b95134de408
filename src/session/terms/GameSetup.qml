import QtQuick
import engine.kit

// Asks a new player to accept the terms.
Dialog {
    title: "Welcome, adventurer!"
    closable: false
    panelWidth: 760
    panelHeight: 400

    Art { x: -6; y: 10; width: 250; sprite: "companions/cleric" }
    Column {
        x: 256
        y: 8
        width: parent.width - x
        spacing: 18

        Label {
            width: parent.width
            height: 108
            wrap: true
            text: "Before you set out, please read our terms and our privacy policy. They are short, and they say exactly what the game keeps about you."
        }
        Row {
            spacing: Theme.gap

            GameButton { objectName: "readTerms"; width: 224; text: "Terms"; glyph: "scroll-unfurled" }
            GameButton { objectName: "readPrivacy"; width: 224; text: "Privacy"; glyph: "padlock" }
        }
        GameButton { objectName: "acceptTerms"; width: parent.width; height: 76; ramp: "gold"; textSize: Theme.fontHeading; text: "Accept" }
    }
}
