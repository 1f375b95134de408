pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// Ten levels of the reward track: the free row, the player's way along the levels, and the premium row.
Page {
    id: root

    property int firstLevel
    property int sliderMin
    property int sliderMax
    // Where the scroll view stands, 0 to 1, each time the code asks for it.
    property var scroll: ({})
    property int level
    property string levelText
    property string rangeText
    property bool hasPass

    readonly property real headWidth: 168
    readonly property real minStepWidth: 104
    readonly property real stepWidth: (track.width - headWidth - Theme.gap) / 10
    readonly property real bandHeight: (track.height - 64) / 2

    signal claimFree(int level)
    signal claimPremium(int level)

    title: "Level Rewards"
    corner: Amount { height: 52; sprite: "rewards/experience"; text: root.levelText; size: Theme.fontHeading }

    onScrollChanged: scroller.contentX = (root.scroll.at ?? 0) * (scroller.contentWidth - scroller.width)

    Flickable {
        id: scroller

        anchors { centerIn: parent; verticalCenterOffset: -40 }
        width: parent.width
        height: Math.min(parent.height - 80, 560)
        contentWidth: Math.max(width, root.headWidth + Theme.gap + 10 * root.minStepWidth)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: track

            width: scroller.contentWidth
            height: scroller.height

            Panel {
                width: parent.width
                height: root.bandHeight

                Art { x: 40; y: parent.height / 2 - 64; width: 88; sprite: "rewards/gift" }
                LevelRowTitle { y: parent.height / 2 + 28; text: "Free" }
            }
            Panel {
                anchors.bottom: parent.bottom
                width: parent.width
                height: root.bandHeight
                ornate: true
                topColor: Theme.ramps.wine[1]

                Column {
                    anchors.verticalCenter: parent.verticalCenter

                    Art { x: (root.headWidth - width) / 2; width: root.hasPass ? 88 : 64; sprite: "glyph/jewel-crown:gold" }
                    LevelRowTitle { height: 40; text: "Premium"; color: Theme.textGold }
                    GameButton {
                        objectName: "getPass"
                        x: 18
                        width: root.headWidth - 32
                        visible: !root.hasPass
                        text: "Unlock"
                        ramp: "gold"

                        Glint { interval: 4000 }
                    }
                }
            }
            Bar {
                objectName: "levelSlider"
                anchors.verticalCenter: parent.verticalCenter
                x: root.headWidth - root.stepWidth / 2
                width: (root.sliderMax - root.sliderMin) * root.stepWidth
                height: 22
                ramp: "gold"
                maximum: root.sliderMax - root.sliderMin
                value: Math.max(0, root.level - root.sliderMin)
            }
            Row {
                x: root.headWidth

                Rows {
                    objectName: "steps"

                    Item {
                        id: step

                        required property var row
                        readonly property bool reached: root.level >= row.level

                        width: root.stepWidth
                        height: track.height

                        TrophyRewardItemUI {
                            objectName: "freeReward" + step.row.level
                            y: (root.bandHeight - height) / 2
                            width: parent.width
                            reward: step.row.free
                            onTapped: root.claimFree(step.row.level)
                        }
                        Badge {
                            anchors.centerIn: parent
                            width: 46
                            height: 46
                            scale: root.level === step.row.level ? 1.2 : 1
                            ramp: step.reached ? "gold" : "slate"
                            text: " "

                            Label { anchors.centerIn: parent; text: step.row.level; outline: 2 }
                        }
                        TrophyRewardItemUI {
                            objectName: "premiumReward" + step.row.level
                            y: parent.height - (root.bandHeight + height) / 2
                            width: parent.width
                            reward: step.row.premium
                            locked: !root.hasPass
                            onTapped: root.claimPremium(step.row.level)
                        }
                    }
                }
            }
        }
    }
    Row {
        anchors { top: scroller.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.margin

        LevelArrow { objectName: "previousLevels"; Accessible.name: "Earlier levels" }
        Ribbon { y: 6; ramp: "blue"; text: root.rangeText }
        LevelArrow { objectName: "nextLevels"; forwards: true; Accessible.name: "Later levels" }
    }
}
