import QtQuick
import engine.kit
import items.cells

// A pet or a companion with its level. One that is not owned is a silhouette.
Card {
    id: root

    property var entry: ({})
    readonly property bool owned: entry.level > 0

    implicitWidth: 168
    implicitHeight: 176
    opacity: owned ? 1 : 0.6
    rarity: entry.rarity ?? 0
    name: owned ? entry.name : ""
    selected: entry.selected ?? false
    chosen: entry.chosen ?? false
    isNew: entry.isNew ?? false

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.owned ? 6 : 28
        width: 112
        scale: root.entry.spriteScale ?? 1
        sprite: root.entry.sprite ?? ""
        tint: root.owned ? "white" : "black"
    }
    LevelBar {
        x: 12
        y: 116
        width: parent.width - 24
        height: 24
        visible: root.owned
        shows: ({owner: root.entry.widget ?? "", level: root.entry.level ?? 0})
        text: root.entry.levelText ?? ""
    }
}
