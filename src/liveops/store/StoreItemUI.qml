import QtQuick
import engine.kit
import rewards.tile

// The card of something for sale; `offer` is a row of StoreItemUI.h. Its picture takes the height that is left.
Tappable {
    id: root

    property var offer: ({})
    property string soldOutText: "Bought"
    readonly property bool soldOut: offer.soldOut ?? false
    readonly property bool premium: offer.premium ?? false

    implicitWidth: 190
    implicitHeight: 216
    Accessible.role: Accessible.Button
    Accessible.name: offer.name ?? ""

    Panel {
        anchors.fill: parent
        trim: root.premium ? Theme.brass : Theme.line
        topColor: root.premium ? Theme.ramps.violet[2] : Theme.ramps.slate[1]
    }
    Label {
        x: 10
        y: 8
        width: root.width - 20
        height: 30
        horizontalAlignment: Text.AlignHCenter
        text: root.offer.name ?? ""
        size: Theme.fontBody - 1
        outline: 2
    }
    Art {
        anchors.centerIn: icon
        width: Math.round(icon.width * 0.75) * 2
        sprite: "ui/glow-white"
        tint: root.offer.rarity ? root.offer.color : root.premium ? Theme.textGold : Theme.textMuted
        opacity: root.soldOut ? 0 : 0.7
    }
    RewardIcon {
        id: icon

        anchors { centerIn: parent; verticalCenterOffset: -10 }
        width: Math.round(Math.min(root.width - 48, root.height - 100) / 2) * 2
        reward: root.offer
        boost: root.offer.bundle ? 1.15 : 1
        opacity: root.soldOut ? 0.4 : 1
    }
    Badge {
        anchors { right: parent.right; bottom: tag.top; margins: 6 }
        visible: text !== ""
        text: root.offer.info ?? ""
        rotation: -6
    }
    Rectangle {
        id: tag

        readonly property var colors: Theme.ramps[root.soldOut ? "iron" : root.premium ? "gold" : "green"]

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        height: 44
        radius: 10
        border { width: 2; color: Theme.ink }
        gradient: Gradient {
            GradientStop { position: 0; color: tag.colors[1] }
            GradientStop { position: 1; color: tag.colors[2] }
        }

        Amount {
            anchors.centerIn: parent
            sprite: root.soldOut ? "glyph/check-mark:green" : root.offer.priceSprite ?? ""
            text: root.soldOut ? root.soldOutText : root.offer.price ?? ""
            size: Theme.fontBody + 2
        }
    }
}
