import QtQuick
import engine.kit
import hero.builds

// The gear score and stats of a wearable or a companion that was just won.
Panel {
    id: root

    property string gearScore
    property alias rows: lines.rows

    width: 280
    height: column.height + 36
    solid: false
    ornate: true

    Column {
        id: column

        x: 18
        y: 18
        width: root.width - 36
        spacing: 6

        Heading {
            width: parent.width
            height: 40
            horizontalAlignment: Text.AlignHCenter
            text: root.gearScore ? "Gear score " + root.gearScore : "Stats"
        }
        Rows {
            id: lines

            BuildStatItem {
                required property var row

                width: parent?.width ?? 0
                stat: row
            }
        }
    }
}
