pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// What members get, with the price or the days that are left.
Dialog {
    id: root

    // One perk a line.
    property string perks
    property string price
    property string term
    property bool member: false
    property string activeText
    readonly property var perkSprites: ["rewards/pet-shard", "rewards/experience", "rewards/pvp-token", "items/clover"]

    title: "Membership"
    panelWidth: 820
    panelHeight: 460

    Well {
        id: showcase

        width: 280
        height: parent.height
        clip: true

        Shine { anchors.centerIn: badge; width: 420 }
        Art {
            id: badge

            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 200
            sprite: "rewards/membership"
        }
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 280
            width: 260
            ramp: "violet"
            text: root.term
        }
    }
    Item {
        anchors { fill: parent; leftMargin: showcase.width + 24 }

        Column {
            id: list

            width: parent.width
            spacing: Theme.gap

            Repeater {
                model: root.perks.split("\n")

                Well {
                    id: perk

                    required property string modelData
                    required property int index

                    width: list.width
                    height: 60

                    Art {
                        x: 10
                        y: 6
                        width: 48
                        sprite: root.perkSprites[perk.index]
                    }
                    Label { x: 70; height: parent.height; rich: true; text: perk.modelData; size: Theme.fontBody + 2 }
                }
            }
        }
        GameButton {
            objectName: "buyMembership"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 72
            visible: !root.member
            ramp: "gold"
            text: "Join for " + root.price
            textSize: Theme.fontHeading
        }
        Amount {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
            visible: root.member
            sprite: "glyph/check-mark:green"
            text: root.activeText
            size: Theme.fontHeading
            color: Theme.textGood
        }
    }
}
