import QtQuick
import engine.kit

// The arena: rank on the left, the two modes beside it, and the shop along the bottom.
Page {
    id: root

    property int rating
    property int skillRating
    property string league
    property string leagueIcon
    property string goal
    property string wins: "-"
    property string losses: "-"

    title: "Arena"
    backdrop: "backdrops/arena"
    corner: [
        GameButton { objectName: "arenaRooms"; y: -4; text: "Rooms"; glyph: "three-friends" },
        GameButton { objectName: "arenaRanks"; y: -4; text: "Ranks"; glyph: "podium" },
        Label { height: 56; text: "Left to earn"; size: Theme.fontSmall + 2; outline: 2 },
        Dock { name: "pvp.tokenPool"; width: 144; height: 56 },
        Dock { name: "pvp.tokens"; width: 144; height: 56 }
    ]

    Panel {
        id: rank

        width: 440
        height: shop.y - Theme.margin
        ornate: true

        Grid {
            id: standing

            readonly property bool tall: record.y > 420

            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((record.y - height) / 2)
            columns: tall ? 1 : 2
            spacing: Theme.margin
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            Art {
                width: standing.tall ? 280 : Math.min(190, record.y - 24)
                sprite: root.leagueIcon

                Art { anchors.centerIn: parent; z: -1; width: parent.width * 1.4; opacity: 0.5; sprite: "ui/glow" }
            }
            Column {
                Heading { text: root.league; size: 42; outline: 3 }
                Amount { sprite: "rewards/trophy"; text: root.rating; size: 30 }
                Label { visible: root.goal !== ""; height: 32; text: root.goal; size: Theme.fontSmall + 2; color: Theme.textMuted }
            }
        }
        Row {
            id: record

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            spacing: Theme.gap

            ArenaTally { caption: "Wins"; count: root.wins; ink: Theme.textGood }
            ArenaTally { caption: "Losses"; count: root.losses; ink: Theme.textBad }
            GameButton { objectName: "matchHistory"; width: 164; text: "History"; glyph: "scroll-unfurled" }
        }
    }
    Row {
        id: modes

        readonly property real cardWidth: (width - spacing) / 2

        anchors { left: rank.right; leftMargin: Theme.margin; right: parent.right }
        spacing: Theme.margin

        MultiplayerGameModeUI {
            width: modes.cardWidth
            height: rank.height
            button: "playClassic"
            title: "Classic"
            rules: "Bring your gear, your orbs and your pet."
            sprite: "companions/valkyrie"
            ramp: "red"
            rating: root.rating
        }
        MultiplayerGameModeUI {
            width: modes.cardWidth
            height: rank.height
            button: "playSkill"
            title: "Skill"
            rules: "Against players, only your skills count."
            sprite: "companions/monk"
            ramp: "blue"
            rating: root.skillRating
        }
    }
    Dock {
        id: shop

        name: "pvp.shop"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 248
    }
}
