pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import hero.builds

// The skill in view: what it is, what it costs and does, and whether the hero has it. Children stand at its foot.
Tappable {
    id: root

    property var skill: ({})
    default property alias footer: foot.data
    readonly property color tone: Theme.rarityColors[skill.rarity ?? 0]

    pressedScale: 1
    sound: ""

    data: [
        Panel {
            id: card

            anchors.fill: parent
            ornate: true
            trim: root.skill.selected ? "#30b018" : Theme.brass
            topColor: Qt.tint(Theme.panelTop, Qt.alpha(root.tone, 0.3))

            ItemFrame {
                x: 16
                y: 18
                width: 92
                enabled: false
                sprite: root.skill.sprite ?? ""
                rarity: root.skill.rarity ?? 0
            }
            Glyph { x: 80; y: 82; visible: root.skill.locked ?? false; name: "padlock"; ramp: "steel" }
            Column {
                x: 116
                y: 18
                width: card.width - x - 14
                spacing: 2

                Heading {
                    width: parent.width
                    height: 34
                    text: root.skill.name ?? ""
                    outline: 2
                }
                Label {
                    text: root.skill.rarityName ?? ""
                    size: Theme.fontSmall + 2
                    color: root.skill.rarityColor ?? "white"
                    outline: 2
                }
                Row {
                    Art { width: 26; sprite: root.skill.mainType ?? "" }
                    Art { width: 26; sprite: root.skill.subType ?? "" }
                    Label {
                        width: card.width - 182
                        height: 26
                        text: " " + (root.skill.types ?? "")
                        size: Theme.fontSmall
                        color: Theme.textMuted
                    }
                }
            }
            Grid {
                id: stats

                x: 14
                y: 120
                columns: 2
                spacing: 4

                Rows {
                    rows: root.skill.stats ?? []

                    BuildStatItem {
                        required property var row

                        width: (card.width - 32) / 2
                        height: 34
                        stat: row
                    }
                }
            }
            Label {
                id: targets

                anchors { top: stats.bottom; topMargin: 6 }
                x: 18
                width: card.width - 36
                text: "Targets: " + (root.skill.targets ?? "")
                size: Theme.fontSmall
                color: Theme.textMuted
            }
            Label {
                anchors { top: targets.bottom; bottom: foot.top; topMargin: 8; bottomMargin: 6 }
                x: 18
                width: card.width - 36
                text: root.skill.details ?? ""
                rich: true
                wrap: true
                size: Theme.fontSmall + 3
            }
            Item {
                id: foot

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
                height: 64
            }
        },
        NumberAnimation {
            objectName: "card_switch"
            target: card
            property: "scale"
            from: 0.95
            to: 1
            duration: 160
        },
        PopIn { objectName: "card_pop"; target: card; from: 1.06; duration: 280 },
        PopIn { objectName: "card_pop_out"; target: card; from: 0.9; duration: 280 }
    ]
}
