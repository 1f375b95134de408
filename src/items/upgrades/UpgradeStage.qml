import QtQuick
import engine.kit
import items.cells

// An item at one stage of its upgrade: its cell, its rarity and its gear score.
Column {
    id: stage

    property var header

    spacing: Theme.gap

    ItemCell { width: 136; enabled: false; cell: stage.header.cell }
    RarityBadge { anchors.horizontalCenter: parent.horizontalCenter; rarity: stage.header.rarity ?? 0 }
    GearScore { anchors.horizontalCenter: parent.horizontalCenter; text: stage.header.gearScore ?? ""; size: Theme.fontHeading }
}
