pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The boards to choose from, the chosen one's rows and, for a board that is reset, its last winner and its prizes.
Page {
    id: root

    // Empty while no prizes are on show.
    property string declared
    property var winner: ({})
    readonly property bool hasWinner: winner.name !== undefined

    title: "Leaderboards"
    corner: Panel {
        width: 288
        height: 60

        Toggle { objectName: "friendsOnly"; anchors { fill: parent; leftMargin: Theme.margin } text: "Friends only" }
    }

    Column {
        spacing: 12

        Rows {
            id: categories
            objectName: "categories"

            signal chosen(int index)

            delegate: Tappable {
                id: category

                required property var row
                required property int index

                objectName: "board" + row.name
                width: 268
                height: 79
                sound: "select"
                onTapped: categories.chosen(index)

                Panel {
                    anchors.fill: parent
                    trim: category.row.current ? Theme.textGold : Theme.line
                    topColor: category.row.current ? Theme.ramps.slate[0] : Theme.panelTop
                }
                Art { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 48; sprite: category.row.icon }
                Label {
                    anchors { fill: parent; leftMargin: 68; rightMargin: 10 }
                    text: category.row.title
                    color: category.row.current ? Theme.text : Theme.textMuted
                    outline: 2
                }
            }
        }
    }
    Panel {
        anchors { fill: parent; leftMargin: 284; rightMargin: root.declared || root.hasWinner ? side.width + Theme.margin : 0 }
        ornate: true

        LeaderboardList { objectName: "entries"; anchors { fill: parent; margins: Theme.margin; rightMargin: Theme.gap } }
    }
    Column {
        id: side

        anchors.right: parent.right
        width: 288
        spacing: Theme.margin

        Panel {
            id: winnerCard

            width: parent.width
            height: 144
            visible: root.hasWinner
            trim: Theme.brass

            Amount { anchors.horizontalCenter: parent.horizontalCenter; y: 10; sprite: "glyph/crown:gold"; text: "Previous Winner"; color: Theme.textGold }
            ProfileCard { x: 14; y: 48; width: parent.width - 28; height: 82; player: root.winner }
            NumberAnimation on scale { running: winnerCard.visible; from: 0.6; to: 1; duration: 360; easing.type: Easing.OutBack }
        }
        Panel {
            width: parent.width
            height: prizes.height + 28
            visible: root.declared !== ""

            Column {
                id: prizes

                x: 14
                y: 12
                width: parent.width - 28
                spacing: 4

                Heading { width: parent.width; height: 36; horizontalAlignment: Text.AlignHCenter; text: "Rewards" }
                Rows {
                    objectName: "rewards"
                    delegate: Well {
                        id: prize

                        required property var row

                        width: prizes.width
                        height: 50

                        Placement { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; visible: !prize.row.range; rank: prize.row.rank }
                        Label { width: 92; height: parent.height; horizontalAlignment: Text.AlignHCenter; text: prize.row.range; color: Theme.textMuted }
                        Amount { x: 132; anchors.verticalCenter: parent.verticalCenter; sprite: prize.row.icon; text: prize.row.amount; size: Theme.fontBody + 2 }
                    }
                }
                Label { width: parent.width; height: 32; horizontalAlignment: Text.AlignHCenter; text: root.declared }
            }
        }
    }
}
