import QtQuick
import engine.kit

// The guide owl and what it says. The button appears once the words are all there.
Item {
    anchors.fill: parent

    Scrim { opacity: 0.55 }
    Blocker {}
    Tappable {
        objectName: "dialogSkip"
        anchors.fill: parent
        sound: ""
    }
    Panel {
        id: panel

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        width: 880
        height: Math.max(190, words.height + 120)
        ornate: true
        solid: false

        Art {
            x: -24
            y: parent.height - height + 4
            width: 240
            sprite: "pets/frost-owl"
        }
        Label {
            id: words

            objectName: "dialogText"
            x: 216
            y: 24
            width: parent.width - x - 28
            size: Theme.fontBody + 4
            wrap: true
        }
        GameButton {
            // Dims and brightens by turns, as the game asks, so that the eye finds it.
            property bool fadedOut: false

            objectName: "dialogContinue"
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
            visible: words.visibleCharacters < 0
            opacity: fadedOut ? 0.55 : 1
            text: "Continue"
            ramp: "gold"

            Behavior on opacity { NumberAnimation { duration: 900; easing.type: Easing.InOutSine } }
        }
    }
    PopIn { objectName: "show_tut_section_panel"; target: panel; from: 0.8 }
}
