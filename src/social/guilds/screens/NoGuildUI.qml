import QtQuick
import engine.kit

// What a guild is good for, and the two ways into one.
Item {
    id: root

    property int price
    property int maxMembers

    anchors.fill: parent

    Banner { x: 20; anchors.verticalCenter: parent.verticalCenter; grey: true }
    Column {
        x: 400
        width: parent.width - x - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24

        Heading { text: "You are not in a guild"; size: Theme.fontTitle; outline: 2 }
        Label {
            width: parent.width
            text: `Up to ${root.maxMembers} heroes can band together. Every battle that a member fights brings the guild nearer to its next reward, which all of them can claim.`
            wrap: true
            size: Theme.fontBody + 2
        }
        Row {
            spacing: Theme.margin

            GameButton { objectName: "createGuild"; width: 316; height: 76; text: "Create Guild"; ramp: "gold"; cost: root.price; costSprite: "currency/gems" }
            GameButton { objectName: "applyToGuild"; width: 270; height: 76; text: "Apply to Guild"; glyph: "quill-ink"; ramp: "blue" }
        }
    }
}
