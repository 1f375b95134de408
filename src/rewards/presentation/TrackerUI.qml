import QtQuick
import engine.kit

// How much of something the player has after a grant. Hidden without a sprite.
Well {
    id: root

    property string sprite
    property string text

    width: line.width + 32
    height: 48
    visible: sprite !== ""
    border { width: 2; color: Theme.line }

    Row {
        id: line

        anchors.centerIn: parent
        spacing: Theme.gap

        Label { anchors.verticalCenter: parent.verticalCenter; text: "You have"; color: Theme.textMuted }
        Amount { sprite: root.sprite; text: root.text }
    }
}
