import QtQuick
import engine.kit

// What a chest or an egg is, and the chances of what it holds. Children stand below them.
Panel {
    id: root

    property string name
    property string description
    property string odds
    default property alias extras: column.data

    width: 300
    height: column.height + 40
    ornate: true

    Column {
        id: column

        x: 22
        y: 18
        width: root.width - 44
        spacing: 12

        Heading {
            width: parent.width
            text: root.name
            size: Theme.fontHeading + 2
            outline: 2
        }
        Label {
            width: parent.width
            text: root.description
            wrap: true
            size: Theme.fontSmall + 2
            color: Theme.textMuted
        }
        Well {
            width: parent.width
            height: chances.height + 20

            Label { id: chances; x: 14; y: 10; width: parent.width - 28; text: root.odds; rich: true; wrap: true }
        }
    }
}
