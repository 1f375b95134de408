pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The tray of skills along the bottom edge, the companions beside it, and a note on the skill that is being aimed.
Item {
    id: root

    property real backdropOpacity: 1
    property bool aiming: false
    property string aimedName
    property string aimedDetails
    property int aimedRange: 0

    signal skillTapped(int skillId)
    signal skillHeld(int skillId, real barX)
    signal skillReleased

    anchors.fill: parent

    Panel {
        id: tray
        x: buttons.x - 20
        y: parent.height - 78
        width: buttons.width + 40
        height: 100
        visible: skills.count > 0
        opacity: root.backdropOpacity
        trim: Theme.brass
    }
    Row {
        id: buttons
        // A full bar makes room for the companions.
        x: Math.round(Math.min((parent.width - width) / 2, parent.width - 196 - companions.width - width))
        y: parent.height - 102
        spacing: 7

        Rows {
            id: skills
            objectName: "skillButtons"

            delegate: SkillButton {
                holdable: true
                onTapped: root.skillTapped(row.id)
                onHeld: root.skillHeld(row.id, buttons.x)
                onUp: root.skillReleased()
            }
        }
    }
    Row {
        id: companions
        x: tray.x + tray.width + 4
        y: parent.height - 84
        spacing: 4

        Rows {
            objectName: "companionButtons"

            // Held, it shows no card, and letting go is no tap.
            delegate: SkillButton {
                width: 66
                holdable: true
                onTapped: root.skillTapped(row.id)
            }
        }
    }
    Panel {
        x: parent.width - (root.aiming ? width + 6 : width - 40)
        y: parent.height - 176 - height
        width: 186
        height: note.height + 24
        opacity: root.aiming ? 1 : 0
        visible: opacity > 0
        trim: Theme.brass

        Behavior on x { NumberAnimation { duration: 140; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: 140 } }

        Column {
            id: note
            x: 10
            y: 12
            width: parent.width - 20
            spacing: 4

            Heading { width: parent.width; text: root.aimedName; size: 24 }
            Label {
                width: parent.width
                height: Math.min(implicitHeight, root.height - 400)
                text: root.aimedDetails
                rich: true
                wrap: true
                size: Theme.fontSmall
            }
            Amount { visible: root.aimedRange > 0; sprite: "glyph/archery-target:steel"; text: "Range " + root.aimedRange; size: Theme.fontSmall }
            Label { text: "Tap again to cancel"; size: Theme.fontSmall; color: Theme.textMuted }
        }
    }
}
