import QtQuick
import engine.kit
import foundation.layout

// Sound and the game's own pages on the left; the player's profile and account on the right.
Page {
    title: "Settings"

    Row {
        anchors.centerIn: parent
        spacing: 24

        // A tall screen shows both panels larger.
        AspectRatioScaler { aspect: 1.5; scaleOnAspect: 1.15 }

        Panel {
            width: 400
            height: 520

            Column {
                anchors { fill: parent; margins: 28 }
                spacing: 14

                Toggle { objectName: "sound"; width: parent.width; text: "Sound" }
                Toggle { objectName: "music"; width: parent.width; text: "Music" }
                Art { width: parent.width; height: 24; sprite: "ui/divider" }
                GameButton { objectName: "advanced"; width: parent.width; text: "Advanced"; glyph: "gears" }
                GameButton { objectName: "credits"; width: parent.width; text: "Credits"; glyph: "quill-ink" }
                GameButton { objectName: "quit"; width: parent.width; text: "Quit"; glyph: "exit-door"; ramp: "red" }
                Label {
                    objectName: "version"
                    width: parent.width
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    size: Theme.fontSmall
                    color: Theme.textMuted
                }
            }
        }
        Panel {
            width: 616
            height: 520
            ornate: true

            Dock { name: "settingsProfile"; x: 28; y: 28; width: 560; height: 224 }
            Art { x: 28; y: 256; width: 560; height: 24; sprite: "ui/divider" }
            Dock { name: "settingsAccount"; x: 28; y: 292; width: 560; height: 200 }
        }
    }
}
