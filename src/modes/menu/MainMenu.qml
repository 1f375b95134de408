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

            MenuCounter { name: "menu.energy" }
            MenuCounter { name: "menu.tickets" }
            MenuCounter { name: "menu.gold" }
            MenuCounter { name: "menu.gems" }
            MenuCorner { name: "menu.news" }
            MenuCorner { name: "menu.help" }
            MenuCorner { name: "menu.settings" }
        }

        Row {
            x: 12
            y: 112 + Math.round(root.spare * 0.08)

            Column {
                spacing: 4 + Math.round(root.spare * 0.08)

                MenuSlot { name: "menu.quests" }
                MenuSlot { name: "menu.dailyRewards" }
                MenuSlot { name: "menu.levelRewards" }
                MenuSlot { name: "menu.spin" }
                MenuSlot { name: "menu.mail" }
            }
            Column {
                spacing: 4 + Math.round(root.spare * 0.08)

                MenuSlot { name: "menu.seasonalEvent" }
                MenuSlot { name: "menu.dailyAd" }
                MenuSlot { name: "menu.skillOffer" }
                MenuSlot { name: "menu.membership" }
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

                MenuCardSlot { name: "menu.godFight"; spare: root.spare }
                MenuCardSlot { name: "menu.challenge"; spare: root.spare }
                MenuCardSlot { name: "menu.draft"; spare: root.spare }
                MenuCardSlot { name: "menu.pvp"; spare: root.spare }
                MenuCardSlot { name: "menu.tower"; spare: root.spare }
                MenuCardSlot { name: "menu.raid"; spare: root.spare }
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

                MenuBarSlot { name: "menu.hero" }
                MenuBarSlot { name: "menu.chests" }
                MenuBarSlot { name: "menu.eggs" }
                MenuBarSlot { name: "menu.guild" }
                MenuBarSlot { name: "menu.friends" }
                MenuBarSlot { name: "menu.leaderboards" }
                MenuBarSlot { name: "menu.store" }
            }
        }
    }
}
