pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The home screen: the hero on a ledge, ringed by the docks that MenuDocks.h describes.
Item {
    id: root

    property string hero
    property string pet

    // How much taller than 640 the canvas is.
    readonly property real spare: Math.max(0, height - 640)

    component Slot: Dock {
        property real slotWidth: 80
        property real slotHeight: 84

        width: visibleChildren.length > 0 ? slotWidth : 0
        height: slotHeight
    }
    component Counter: Slot { slotWidth: 144; slotHeight: 56; y: 4 }
    component Corner: Slot { slotWidth: 64; slotHeight: 64 }
    component BarSlot: Slot {
        readonly property bool captionBeside: true

        slotWidth: (children[0] as Item)?.implicitWidth ?? 0
    }
    component CardSlot: Dock { width: 153; height: Math.round(124 + root.spare * 0.26) }

    anchors.fill: parent

    Item {
        anchors.fill: parent
        visible: Pages.open === 0

        Art {
            anchors.fill: parent
            sprite: "backdrops/menu-dusk"
            cover: true
        }

        MenuLedge {
            x: Math.round((modes.x + 150 - width) / 2)
            y: Math.round(bar.y - height + 8 - root.spare * 0.22)
            hero: root.hero
            pet: root.pet
        }

        Column {
            x: Math.round((modes.x + 150 - width) / 2)
            y: 98 + Math.round(root.spare * 0.3)

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 66
                text: "Hexbound"
                title: true
                size: 66
                color: Theme.ramps.gold[0]
                shade: Theme.ramps.gold[1]
                outline: 5
            }
            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 280
                height: 28
                sprite: "ui/divider"

                Dock { name: "menu.knob"; anchors.centerIn: parent; width: 40; height: 40 }
            }
        }

        Dock { name: "menu.profile"; x: Theme.margin; y: 10; width: 300; height: 88 }

        Row {
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 10
            spacing: Theme.gap

            Counter { name: "menu.energy" }
            Counter { name: "menu.tickets" }
            Counter { name: "menu.gold" }
            Counter { name: "menu.gems" }
            Corner { name: "menu.news" }
            Corner { name: "menu.help" }
            Corner { name: "menu.settings" }
        }

        Row {
            x: 12
            y: 112 + Math.round(root.spare * 0.08)

            Column {
                spacing: 4 + Math.round(root.spare * 0.08)

                Slot { name: "menu.quests" }
                Slot { name: "menu.dailyRewards" }
                Slot { name: "menu.levelRewards" }
                Slot { name: "menu.spin" }
                Slot { name: "menu.mail" }
            }
            Column {
                spacing: 4 + Math.round(root.spare * 0.08)

                Slot { name: "menu.seasonalEvent" }
                Slot { name: "menu.dailyAd" }
                Slot { name: "menu.skillOffer" }
                Slot { name: "menu.membership" }
            }
        }

        Column {
            id: modes

            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 90 + Math.round(root.spare * 0.08)
            spacing: 10

            Dock { name: "menu.adventure"; width: 476; height: Math.round(184 + root.spare * 0.3) }
            Grid {
                columns: 3
                spacing: Theme.gap

                CardSlot { name: "menu.godFight" }
                CardSlot { name: "menu.challenge" }
                CardSlot { name: "menu.draft" }
                CardSlot { name: "menu.pvp" }
                CardSlot { name: "menu.tower" }
                CardSlot { name: "menu.raid" }
            }
        }

        Rectangle {
            id: bar

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 70
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panelTop }
                GradientStop { position: 1; color: Theme.panelBottom }
            }

            Rectangle { y: -2; width: parent.width; height: 2; color: Theme.ink }
            Rectangle { width: parent.width; height: 2; color: Theme.brass }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -16
                spacing: 22

                BarSlot { name: "menu.hero" }
                BarSlot { name: "menu.chests" }
                BarSlot { name: "menu.eggs" }
                BarSlot { name: "menu.guild" }
                BarSlot { name: "menu.friends" }
                BarSlot { name: "menu.leaderboards" }
                BarSlot { name: "menu.store" }
            }
        }
    }
}
