import QtQuick

// An inventory cell, equipment slot or reward. With no `sprite` it is empty and shows `slotGlyph`.
Tappable {
    id: root

    property string sprite
    // A Rarity's value.
    property int rarity: 0
    property string slotGlyph
    property string caption
    property bool selected: false
    property bool locked: false

    implicitWidth: 80
    implicitHeight: width

    Art {
        anchors.fill: parent
        sprite: "ui/frame-" + (root.sprite ? Theme.rarityNames[root.rarity] : "empty")
        grey: root.locked
    }
    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.39) * 2
        sprite: root.sprite
        tint: root.locked ? Theme.line : "white"
    }
    Glyph {
        anchors.centerIn: parent
        visible: root.sprite === ""
        width: Math.round(root.width * 0.56)
        name: root.slotGlyph
        ramp: "slate"
    }
    Art {
        anchors { fill: parent; margins: -6 }
        visible: root.selected
        sprite: "ui/frame-selected"
    }
    Label {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 9; bottomMargin: 7 }
        text: root.caption
        size: Theme.fontSmall
        outline: 2
    }
}
