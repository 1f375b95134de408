import QtQuick
import engine.kit

// The three conditions of a stage's stars; a star is lit while its condition holds.
Dialog {
    title: "Stars"
    panelWidth: 660
    panelHeight: 320

    Column {
        width: parent.width
        spacing: Theme.gap

        Rows {
            objectName: "starConditions"

            Well {
                id: condition

                required property var row

                width: parent.width
                height: 68

                Art { x: 10; y: 8; width: 52; sprite: condition.row.holds ? "ui/star" : "ui/star:gold=night" }
                Label { x: 76; width: parent.width - 88; height: parent.height; size: 24; text: condition.row.text }
            }
        }
    }
}
