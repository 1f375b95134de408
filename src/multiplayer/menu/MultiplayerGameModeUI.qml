import QtQuick
import engine.kit

// A ranked mode's card: its champion, its rules, the player's rating in it, and the button that starts a search.
Panel {
    id: root

    property string button
    property string title
    property string rules
    property string sprite
    property string ramp
    property int rating
    // A tall card has room for its champion below the words.
    readonly property bool tall: height > 420

    trim: Theme.brass
    topColor: Theme.ramps[ramp][2]

    Item {
        anchors { fill: parent; margins: 4 }
        clip: true

        Art { anchors.centerIn: champion; width: champion.width * 2; opacity: 0.3; sprite: "ui/rays" }
        Art {
            id: champion

            x: root.tall ? (parent.width - width) / 2 : parent.width - width + 10
            y: play.y - height + 6
            width: root.tall ? Math.min(340, play.y - 130) : 190
            sprite: root.sprite
            mirror: true
        }
    }
    Column {
        x: 20
        y: 14
        spacing: 4

        Label { text: root.title; title: true; size: Theme.fontTitle + 2; outline: 3 }
        Amount { sprite: "rewards/trophy"; text: root.rating; size: Theme.fontBody + 2; color: Theme.textGold }
        Label { width: root.width - (root.tall ? 40 : 190); text: root.rules; wrap: true; size: Theme.fontSmall + 2; outline: 2 }
    }
    GameButton {
        id: play
        objectName: root.button

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 }
        height: 68
        text: "Find match"
        textSize: Theme.fontHeading
        glyph: "crossed-swords"
        ramp: "gold"
    }
}
