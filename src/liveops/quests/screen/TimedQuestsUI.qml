pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The cards of one set of quests, beside the bonus that their points buy.
Item {
    id: root

    property int openQuests

    anchors.fill: parent

    Panel {
        anchors { fill: parent; rightMargin: bonus.width + 12 }

        ScrollGrid {
            id: cards
            objectName: "quests"

            readonly property int columns: height > 700 ? 2 : 3

            signal claim(int id)

            anchors { fill: parent; margins: 8; bottomMargin: 78 }
            cellWidth: Math.floor(width / columns)
            cellHeight: Math.max(148, Math.floor(height / Math.ceil(9 / columns)))
            delegate: DailyQuestItemUI {
                width: cards.cellWidth
                height: cards.cellHeight
                onClaimed: cards.claim(row.id)
            }
        }
        Row {
            anchors { left: parent.left; leftMargin: 20; verticalCenter: claimAll.verticalCenter }
            spacing: 32

            Amount { objectName: "resetTime"; width: 330; sprite: "glyph/hourglass:gold" }
            Amount { objectName: "questsLeft"; sprite: "glyph/tied-scroll"; text: root.openQuests; color: Theme.textMuted }
        }
        GameButton {
            id: claimAll
            objectName: "claimAllQuests"

            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            width: 200
            text: "Claim all"
            ramp: "gold"
        }
    }
    Dock {
        id: bonus

        name: "quests.bonus"
        anchors.right: parent.right
        width: 272
        height: parent.height
    }
}
