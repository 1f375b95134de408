pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.orbs

// An item in its frame, from InventoryItemUI::Describe. A list may add `equipped`, `isNew` and `selected` to the cell.
Tappable {
    id: root

    property var cell: ({})
    // Shown while there is no item.
    property string emptyGlyph
    property string emptyRamp: "slate"

    readonly property bool isEmpty: !cell?.icon

    implicitWidth: 80
    height: width

    Art {
        anchors.fill: parent
        sprite: root.cell?.frame ?? "ui/frame-empty"
        opacity: root.isEmpty && !root.emptyGlyph ? 0.59 : 1
    }
    Art {
        anchors.centerIn: parent
        // A worn kind's icon is sized by its slot, around a smaller base, so that the largest still fits the frame.
        width: Math.round(root.width * (root.isEmpty ? 0.28 : root.cell?.iconScale ? 0.34 * root.cell.iconScale : 0.39)) * 2
        sprite: root.cell?.icon ?? (root.emptyGlyph ? `glyph/${root.emptyGlyph}:${root.emptyRamp}` : "")
    }
    Art {
        anchors { fill: parent; margins: -6 }
        visible: root.cell?.selected ?? false
        sprite: "ui/frame-selected"
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: -2

        Repeater {
            model: root.cell?.stars ?? 0

            Art { width: Math.round(root.width * 0.2); sprite: "ui/star" }
        }
    }
    Column {
        anchors { right: parent.right; top: parent.top; rightMargin: 3; topMargin: 9 }

        Repeater {
            model: root.cell?.sockets?.length ?? 0

            OrbIcon {
                required property int index

                width: Math.round(root.width * 0.13) * 2
                socket: true
                orb: root.cell?.sockets?.[index]
            }
        }
    }
    Label {
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 9; bottomMargin: root.width * 0.16 }
        text: root.cell?.tier ?? ""
        size: Math.max(Theme.fontSmall, root.width * 0.18)
        color: Theme.textGold
        outline: 2
    }
    CellMarks {
        chosen: root.cell?.equipped ?? false
        isNew: root.cell?.isNew ?? false
    }
}
