pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A mode's fights: the list on the left, and on the right the selected one with its loot and the way in.
// `extras` stand under its name, and `options` before the note.
Page {
    id: root

    property string ticketsDock
    property int selected: 0
    property string name
    property string description
    property string picture
    property var figures: []
    property string note
    // 0 once the player has it.
    property int levelNeeded: 0
    // False where a mode offers no launch to a player without its tickets.
    property bool launchOffered: true
    property alias extras: story.data
    property alias options: optionRow.data

    backdrop: "backdrops/raid"
    corner: [
        Dock { name: root.ticketsDock; y: 4; width: 144; height: 56 },
        GameButton { objectName: "modeHelp"; text: "?"; width: 64; textSize: 30; Accessible.name: "Help" }
    ]
    onSelectedChanged: entrance.restart()

    ScrollList {
        id: entries

        signal picked(int index)

        objectName: "entries"
        width: 330
        height: parent.height
        delegate: Tappable {
            id: entry

            required property var row
            required property int index
            readonly property bool current: index === root.selected

            objectName: "entry" + index
            width: entries.width - 10
            height: entries.count > 4 ? 96 : 124
            sound: "select"
            onTapped: entries.picked(index)

            Panel {
                anchors.fill: parent
                trim: entry.current ? Theme.textGold : Theme.line
                topColor: entry.current ? Theme.ramps.slate[1] : entry.row.locked ? Theme.panelBottom : Theme.panelTop
            }
            Art {
                id: frame

                x: 10
                y: 10
                width: parent.height - 20
                sprite: entry.current ? "ui/frame-heroic" : "ui/frame-common"
                grey: entry.row.locked

                Art { anchors { fill: parent; margins: 8 } sprite: entry.row.portrait; grey: entry.row.locked }
                Glyph { x: parent.width - 28; y: parent.height - 30; visible: entry.row.locked; name: "padlock"; ramp: "gold" }
            }
            Column {
                anchors { left: frame.right; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }

                Label { width: parent.width; height: 34; text: entry.row.name; title: true; size: 24; color: entry.row.locked ? Theme.textMuted : Theme.text }
                Label { width: parent.width; height: 28; visible: text !== ""; text: entry.row.caption; rich: true; size: 18; color: entry.row.locked ? Theme.textGold : Theme.textMuted }
            }
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: entries.width + Theme.gap }
        ornate: true

        Item {
            id: stage

            anchors { fill: parent; margins: 4; bottomMargin: 262 }
            clip: true

            Art { anchors.fill: parent; sprite: root.picture; cover: true }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0.3; color: Qt.alpha(Theme.ink, 0.85) }
                    GradientStop { position: 0.7; color: Qt.alpha(Theme.ink, 0) }
                }
            }
            Row {
                id: cast

                readonly property int size: Math.min(stage.height, root.figures.length > 2 ? 236 : root.figures.length > 1 ? 320 : 440)

                x: parent.width - 232 - width / 2
                y: parent.height - size
                spacing: -size * 0.56

                Repeater {
                    model: root.figures

                    Art {
                        required property string modelData

                        width: cast.size
                        sprite: modelData
                        mirror: true
                        tint: root.levelNeeded > 0 ? Theme.line : "white"
                    }
                }
            }
            Column {
                id: story

                x: 24
                y: 14
                width: 430
                spacing: 6

                Heading { width: parent.width; height: 50; text: root.name; size: 40; outline: 2 }
                Label { width: parent.width; visible: text !== ""; text: root.description; rich: true; wrap: true; outline: 1.5 }
            }
            PopIn { id: entrance; target: cast; from: 0.8; duration: 280 }
        }
        Label { x: 24; y: loot.y - 32; text: "Possible loot"; color: Theme.textGold }
        Well {
            id: loot

            x: 20
            y: parent.height - 220
            width: parent.width - 40
            height: 112

            Flickable {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                contentWidth: tiles.width
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                PossibleLoot { id: tiles; objectName: "modeLoot"; y: 18; height: 80; tileSize: 76; flow: Flow.TopToBottom }
            }
        }
        Row {
            anchors { left: loot.left; verticalCenter: launch.verticalCenter }
            spacing: Theme.margin

            Row { id: optionRow; visible: root.levelNeeded === 0 }
            Amount { height: 64; visible: root.note !== ""; sprite: "glyph/clover:green"; text: root.note }
        }
        GameButton {
            id: launch

            objectName: "launch"
            anchors { right: loot.right; bottom: parent.bottom; bottomMargin: 20 }
            width: 260
            height: 76
            visible: root.levelNeeded === 0 && root.launchOffered
            ramp: "gold"
            text: "Battle"
            textSize: Theme.fontHeading
            costSprite: "currency/tickets"
        }
        Amount {
            anchors.centerIn: launch
            visible: root.levelNeeded !== 0
            sprite: "glyph/padlock:gold"
            text: `Level ${root.levelNeeded}`
            size: Theme.fontHeading
            color: Theme.textGold
        }
    }
}
