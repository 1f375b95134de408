pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import foundation.cards
import items.cells

// One pet or companion: its figure, level, stats and skills, and the buttons that raise it and take it along.
DetailsPanel {
    id: root

    property var entry: ({})

    signal skillPicked(int index)

    rarity: entry.rarity ?? 0

    Art { x: -24; y: -20; width: 180; sprite: "ui/rays"; tint: Theme.rarityColors[root.rarity]; opacity: 0.7 }
    Art { width: 128; sprite: root.entry.sprite ?? "" }
    Label {
        anchors { left: parent.left; right: parent.right; leftMargin: 138 }
        height: 58
        verticalAlignment: Text.AlignVCenter
        text: root.entry.name ?? ""
        title: true
        size: Theme.fontHeading - 3
        color: Theme.rarityColors[root.rarity]
        outline: 2
    }
    RarityBadge { x: 138; y: 62; rarity: root.rarity }
    LevelBar {
        anchors { left: parent.left; right: parent.right; leftMargin: 138 }
        y: 96
        stepPerFrame: 0.08
        climbsForNewOwner: true
        shows: ({owner: root.entry.widget ?? "", level: root.entry.level ?? 1})
        text: root.entry.levelText ?? ""
    }
    ScrollArea {
        id: statArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: skills.top; topMargin: 138; bottomMargin: Theme.gap }

        StatLines { objectName: "stats"; width: statArea.width }
    }
    Row {
        id: skills
        anchors { bottom: select.top; bottomMargin: 14 }
        spacing: 6

        Rows {
            objectName: "skills"

            Tappable {
                id: skill

                required property var row
                required property int index

                objectName: "rosterSkill" + index
                width: 72
                height: width
                onTapped: root.skillPicked(index)

                SkillIcon { anchors.fill: parent; card: skill.row.card; opacity: skill.row.lockText ? 0.5 : 1 }
                Label { anchors.centerIn: parent; text: skill.row.lockText; outline: 2 }
            }
        }
        Label { objectName: "skillNote"; width: 228; height: 72; visible: text !== ""; verticalAlignment: Text.AlignVCenter; rich: true; wrap: true; size: Theme.fontSmall }
    }
    UpgradeButton {
        id: levelUp
        objectName: "levelUp"
        anchors.bottom: parent.bottom
        width: (parent.width - Theme.gap) / 2 + 10
    }
    ChoiceButton {
        id: select
        objectName: "select"
        anchors { right: parent.right; bottom: parent.bottom }
        width: parent.width - (levelUp.visible ? levelUp.width + Theme.gap : 0)
        chooseText: "Select"
        dropText: "Abandon"
        sound: chosen ? "unequip" : "equip"
    }
}
