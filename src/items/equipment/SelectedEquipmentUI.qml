pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// The worn items, in a column on either side of the hero.
Item {
    id: root

    // One cell for each WearableSlot.
    property var cells: []
    readonly property real pitch: Math.min(112, (height - 84) / 3)

    signal picked(int slot)

    anchors.fill: parent

    Repeater {
        model: [
            { name: "Head", glyph: "visored-helm", isLeft: true, row: 0 },
            { name: "Body", glyph: "breastplate", isLeft: true, row: 1 },
            { name: "Shoe", glyph: "leg-armor", isLeft: true, row: 3 },
            { name: "MainHand", glyph: "broadsword", isLeft: false, row: 0 },
            { name: "OffHand", glyph: "shield", isLeft: false, row: 1 },
            { name: "Arm", glyph: "gauntlet", isLeft: true, row: 2 },
            { name: "Trinket", glyph: "gem-pendant", isLeft: false, row: 2 }
        ]

        ItemCell {
            id: slot

            required property var modelData
            required property int index
            readonly property string icon: cell?.icon ?? ""

            objectName: "worn" + modelData.name
            x: modelData.isLeft ? 2 : root.width - width - 2
            y: (root.height - 3 * root.pitch - height) / 2 + modelData.row * root.pitch
            width: 84
            sound: "select"
            cell: root.cells[index]
            emptyGlyph: modelData.glyph
            onTapped: root.picked(index)
            onIconChanged: if (visible && icon) land.restart()

            Flare { id: flare; reach: 70 }
            NumberAnimation { id: land; target: flare; property: "progress"; from: 0; to: 1; duration: 450 }
        }
    }
    Column {
        id: tracker
        x: root.width - width - 2
        y: (root.height + 3 * root.pitch - height) / 2
        width: 84

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 36; name: "crossed-swords"; ramp: "gold" }
        Label {
            objectName: "gearScore"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontHeading
            color: Theme.textGold
            outline: 2
            onTextChanged: if (visible) beat.restart()
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Gear score"
            size: Theme.fontSmall
            color: Theme.textMuted
            outline: 2
        }
    }
    PopIn { id: beat; target: tracker; from: 1.35; duration: 400 }
}
