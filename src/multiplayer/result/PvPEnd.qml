import QtQuick
import engine.kit
import entities.figure
import "../../hud/finish"

// The end of a ranked match: the hero in the arena, and beside them the ratings and the winnings.
Item {
    id: root

    // The name of a MatchResult.
    property string result
    property string header
    property string tokens
    property string league
    property string leagueIcon
    property bool promoted: false
    property bool friendly: false
    // Who won a friendly duel.
    property string friendlyOutcome
    // Why nothing was won or lost.
    property string friendlyNote
    readonly property bool win: result === "Win"
    readonly property string verdict: ({ Win: "Victory!", Draw: "Draw", Lose: "Defeat" })[result] ?? ""

    anchors.fill: parent

    Art { anchors.fill: parent; sprite: "backdrops/arena"; cover: true }
    Scrim { opacity: root.win ? 0.25 : 0.55 }

    Item {
        anchors.centerIn: parent
        width: 1160
        height: 616

        Item {
            id: champion

            width: 420
            height: parent.height

            Art {
                anchors { centerIn: parent; verticalCenterOffset: 70 }
                width: 640
                visible: root.win
                opacity: 0.6
                sprite: "ui/rays"

                RotationAnimation on rotation { running: root.visible && root.win; from: 0; to: 40; duration: 6000; easing.type: Easing.OutSine }
            }
            Art { x: 80; y: 504; width: 260; height: 70; stretch: true; sprite: "ui/shadow" }
            Figure { objectName: "hero"; x: 20; y: 190; width: 380; height: 380 }
            Row {
                id: rank

                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                spacing: Theme.gap

                Art { width: 96; sprite: root.leagueIcon }
                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Label { visible: root.promoted; text: "Promoted!"; color: Theme.textGood; outline: 2 }
                    Label { text: root.league; title: true; size: Theme.fontTitle; outline: 3 }
                }
            }
        }
        Item {
            id: sheet

            x: 440
            width: 720
            height: parent.height

            Panel { y: 62; width: parent.width; height: 460; ornate: true }
            Ribbon {
                x: (parent.width - width) / 2
                y: 18
                z: 1
                width: 500
                visible: root.verdict !== ""
                text: root.verdict
                ramp: root.win ? "red" : root.result === "Draw" ? "blue" : "slate"
            }
            Heading {
                y: 112
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.header
                size: 28
            }
            Dock { name: "pvpEnd.ratings"; x: 28; y: 160; width: parent.width - 56; height: 132; visible: !root.friendly }
            Column {
                x: 28
                y: 250
                width: parent.width - 56
                spacing: Theme.gap
                visible: root.friendly

                Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.friendlyOutcome; size: 30; outline: 2 }
                Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: root.friendlyNote; color: Theme.textMuted }
            }
            Amount {
                id: winnings

                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.friendly
                y: 322
                sprite: "rewards/pvp-token"
                text: root.tokens
                size: 44
                color: Theme.textGold
            }
            ExperienceSliderUI { x: 28; y: 412; width: parent.width - 60; visible: !root.friendly }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
                spacing: Theme.margin

                GameButton { objectName: "reportPlayer"; width: 200; height: 72; text: "Report"; glyph: "flying-flag" }
                GameButton { objectName: "continue"; width: 280; height: 72; text: "Continue"; ramp: "gold" }
            }
        }
    }
    Scrim { id: curtain; opacity: 1; visible: opacity > 0 }
    ParallelAnimation {
        objectName: "open"

        NumberAnimation { target: curtain; property: "opacity"; from: 1; to: 0; duration: 300 }
        PopIn { target: sheet; from: root.win ? 0.7 : 1.15; duration: 420 }
        NumberAnimation { target: champion; property: "x"; from: -160; to: 0; duration: 420; easing.type: Easing.OutCubic }
        SequentialAnimation {
            PropertyAction { target: winnings; property: "scale"; value: 0 }
            PauseAnimation { duration: 420 }
            NumberAnimation { target: winnings; property: "scale"; to: 1; duration: 360; easing.type: Easing.OutBack; easing.overshoot: 3 }
            PopIn { target: rank; from: root.promoted ? 1.8 : 1; duration: root.promoted ? 450 : 0 }
        }
    }
}
