pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells

// The grid of pets, or of companions.
Item {
    id: root

    property string glyph
    property string hint
    property string caption
    property bool hasFilters: false

    anchors.fill: parent

    DetailsHint { glyph: root.glyph; text: root.hint }
    CollectionPanel {
        id: panel
        gridName: "roster"
        headerHeight: 36
        minCellWidth: 176
        cellHeight: 184
        emptyGlyph: "magnifying-glass"
        emptyText: "None found."

        delegate: Item {
            id: place

            required property var row
            required property int index

            width: panel.cellWidth
            height: panel.cellHeight

            RosterCard {
                objectName: place.row.widget
                anchors.centerIn: parent
                entry: place.row
                onTapped: panel.pick(place.index)
            }
        }

        GameButton { objectName: "filters"; width: 160; visible: root.hasFilters }
        GameButton { objectName: "petRanks"; width: 160; visible: false; text: "Ranks"; glyph: "podium" }
        Dropdown { objectName: "sortOrder"; anchors.right: parent.right; width: 180; glyph: "stack"; opensUp: true }
    }
    Heading {
        anchors.horizontalCenter: panel.horizontalCenter
        y: 8
        height: 36
        text: root.caption
        size: Theme.fontBody + 4
    }
}
