pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The guide to every kind of tile.
Dialog {
    title: "Tiles"
    panelWidth: 940
    panelHeight: Math.min(height - 40, 780)
    popsIn: false

    ScrollGrid {
        id: kinds

        objectName: "kinds"
        anchors.fill: parent
        cellWidth: Math.floor(width / 2)
        cellHeight: 128
        delegate: Well {
            id: cell

            required property var row

            objectName: "tileKind" + row.id
            width: kinds.cellWidth - Theme.gap
            height: kinds.cellHeight - Theme.gap
            border { width: row.isUnderHero ? 3 : 0; color: Theme.textGold }

            TilePicture { x: 14; y: 20; width: 72; ground: cell.row.ground; texture: cell.row.texture; prop: cell.row.prop }
            Label {
                x: 100
                y: 10
                width: parent.width - 112
                height: parent.height - 20
                text: cell.row.details
                rich: true
                wrap: true
                size: Theme.fontSmall + 1
            }
        }
    }
    // The wheel scrolls it at a touch device's sensitivity.
    ListSensitivity { view: kinds }
}
