import QtQuick
import engine.kit

// A choice among cards that each show a picture, a name, what they give and what they take.
ChoicePanel {
    face: Panel {
        id: card

        readonly property var row: (parent as CardHolder).row
        readonly property var colors: Theme.ramps[row.ramp]

        solid: false
        trim: colors[0]
        topColor: colors[2]

        Art { anchors.centerIn: picture; width: 250; sprite: "ui/glow"; tint: card.colors[0]; opacity: 0.7 }
        Art { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 38; width: 124; sprite: card.row.sprite }
        Badge { anchors.horizontalCenter: parent.horizontalCenter; y: -10; height: 30; text: card.row.kind; ramp: card.row.ramp }
        Heading {
            x: Theme.margin
            y: 172
            width: parent.width - 2 * x
            height: 40
            horizontalAlignment: Text.AlignHCenter
            text: card.row.name
            size: 28
            outline: 2
        }
        Well {
            anchors { fill: parent; margins: 14; topMargin: 220 }

            Label {
                anchors { fill: parent; margins: Theme.gap }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: card.row.text + (card.row.drawback ? `\n<color=${Theme.textBad}>${card.row.drawback}</color>` : "")
                rich: true
                wrap: true
                size: Theme.fontHeading
            }
        }
    }
}
