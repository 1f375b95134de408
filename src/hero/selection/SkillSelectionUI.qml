pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Every skill in a grid, beside the card of the one in view. A cell is named by its skill's id, as in "skill17".
Item {
    id: root

    property string tally

    anchors.fill: parent

    Panel {
        anchors { fill: parent; rightMargin: card.width + 12 }

        ScrollGrid {
            id: grid
            objectName: "skills"

            signal chosen(int skillId)

            anchors { fill: parent; margins: 10; bottomMargin: 84 }
            cellWidth: Math.floor(width / Math.floor(width / 86))
            delegate: Item {
                id: cell

                required property var row

                width: grid.cellWidth
                height: grid.cellHeight

                ItemFrame {
                    objectName: "skill" + cell.row.id
                    anchors.centerIn: parent
                    sprite: cell.row.sprite
                    rarity: cell.row.rarity
                    selected: cell.row.inView
                    opacity: cell.row.locked && !selected ? 0.4 : 1
                    sound: ""
                    onTapped: grid.chosen(cell.row.id)
                }
                Badge {
                    x: parent.width - width - 2
                    y: parent.height - height - 2
                    visible: cell.row.selected
                    glyph: "check-mark"
                    ramp: "green"
                }
                Badge { x: 2; y: 1; visible: cell.row.isNew; text: "New" }
                Glyph {
                    x: parent.width - width - 6
                    y: parent.height - height - 6
                    width: 26
                    visible: cell.row.locked
                    name: "padlock"
                    ramp: "steel"
                }
            }
        }
        Label {
            anchors.centerIn: grid
            visible: grid.count === 0
            text: "No skill passes the filters"
            color: Theme.textMuted
        }
        Label { x: 18; anchors.verticalCenter: filters.verticalCenter; text: root.tally; color: Theme.textMuted }
        GameButton {
            id: filters
            objectName: "skillFilters"
            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            width: 164
        }
        GameButton {
            objectName: "skillHelp"
            anchors { right: filters.left; verticalCenter: filters.verticalCenter; rightMargin: 12 }
            glyph: "help"
            Accessible.name: "Help"
        }
    }
    Panel {
        anchors.fill: card
        visible: !card.visible

        Column {
            anchors.centerIn: parent
            spacing: Theme.margin

            Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 120; name: "spell-book"; ramp: "slate" }
            Label {
                width: 240
                horizontalAlignment: Text.AlignHCenter
                wrap: true
                text: "Tap a skill to read its card.\nYour hero takes up to seven into battle."
                color: Theme.textMuted
            }
        }
    }
    SkillCardUI {
        id: card
        objectName: "skillCard"

        anchors.right: parent.right
        width: 340
        height: parent.height
        visible: false

        GameButton {
            objectName: "selectSkill"
            anchors.fill: parent
            sound: ""
            text: card.skill.locked ? "Unlock" : card.skill.selected ? "Deactivate" : "Activate"
            ramp: card.skill.locked ? "violet" : card.skill.selected ? "red" : "green"
            costSprite: "rewards/skill-shard"
            cost: card.skill.locked ? `<color=${card.skill.affordable ? "white" : "#F57157"}>${card.skill.price}</color>`
                                    : ""
        }
    }
}
