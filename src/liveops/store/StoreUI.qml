pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The store: a tab for each category, over the Offers page or a shelf of cards.
Page {
    id: root

    property bool showsOffers: true

    function turnPage() {
        products.positionViewAtBeginning()
        fadeIn.restart()
    }

    title: "Store"
    backdrop: "backdrops/store"
    corner: [
        Dock { name: "store.shards"; width: 144; height: 56 },
        Dock { name: "store.tickets"; width: 144; height: 56 },
        Dock { name: "store.gold"; width: 144; height: 56 },
        Dock { name: "store.gems"; width: 144; height: 56 }
    ]

    Row {
        x: Theme.margin
        spacing: 6

        Rows {
            id: tabs
            objectName: "storeTabs"

            signal chosen(int index)

            Tab {
                required property var row
                required property int index

                objectName: row.name.toLowerCase() + "Tab"
                text: row.name.toUpperCase()
                glyph: ["round-star", "two-coins", "domino-mask", "potion-ball", "present"][index]
                alwaysNamed: true
                current: row.current
                onTapped: tabs.chosen(index)
            }
        }
    }
    Panel {
        anchors { fill: parent; topMargin: 56 }

        Item {
            id: shelf

            anchors { fill: parent; margins: 14 }

            OffersPage { objectName: "offersPage"; anchors.fill: parent; visible: root.showsOffers }
            ScrollGrid {
                id: products
                objectName: "products"

                readonly property int columns: Math.floor(width / (height > 600 ? 290 : 200))

                signal chosen(int index)

                anchors.fill: parent
                visible: !root.showsOffers
                cellWidth: Math.floor(width / Math.max(1, columns))
                cellHeight: Math.floor(height / (height > 600 ? 3 : 2))
                delegate: Item {
                    id: cell

                    required property var row
                    required property int index

                    width: products.cellWidth
                    height: products.cellHeight

                    StoreItemUI {
                        objectName: "product" + cell.row.id
                        anchors { fill: parent; margins: 5; bottomMargin: 8 }
                        offer: cell.row
                        soldOutText: cell.index === 0 ? "Watched" : "Bought"
                        onTapped: products.chosen(cell.index)
                    }
                }
            }
        }
    }
    NumberAnimation { id: fadeIn; target: shelf; property: "opacity"; from: 0; to: 1; duration: Theme.changeMs }
}
