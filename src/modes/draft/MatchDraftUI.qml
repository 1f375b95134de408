import QtQuick
import engine.kit
import foundation.cards
import modes.choice

// The skills on offer in a draft. In a swap each card names the skill that it would replace.
ChoicePanel {
    cardSize: Qt.size(320, 490)
    face: Item {
        id: offer

        readonly property var row: (parent as CardHolder).row

        SkillCard {
            anchors { fill: parent; topMargin: swap.visible ? swap.height + 4 : 12; bottomMargin: swap.visible ? 0 : 36 }
            card: offer.row.card
            textSize: Theme.fontBody + 1
        }
        Panel {
            id: swap

            width: parent.width
            height: 60
            visible: offer.row.caption !== ""
            solid: false
            topColor: Theme.ramps.wine[2]

            SkillIcon { x: 6; y: 4; width: 52; card: offer.row.replaced }
            Label { x: 66; width: parent.width - x - 12; height: parent.height; text: offer.row.caption }
        }
    }
}
