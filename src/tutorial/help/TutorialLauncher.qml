pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The rules in brief, each with a picture, over the button that replays the introduction.
Dialog {
    id: root

    property alias rules: list.rows

    title: "How to play"
    panelWidth: 1040
    panelHeight: grid.height + 184

    Grid {
        id: grid

        columns: 2
        spacing: 12

        Rows {
            id: list

            delegate: Well {
                id: rule

                required property var row

                width: 490
                height: 120

                Art { x: 12; y: 22; width: 76; sprite: rule.row.sprite }
                Heading { x: 100; y: 6; height: 32; text: rule.row.title; size: 24 }
                Label { x: 100; y: 40; width: 378; height: 74; text: rule.row.text; rich: true; wrap: true; size: 18 }
            }
        }
    }
    GameButton {
        objectName: "playIntroduction"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        text: "Play the introduction"
        glyph: "crossed-swords"
        ramp: "green"
    }
}
