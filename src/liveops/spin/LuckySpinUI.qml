pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import rewards.tile

// The prize wheel. At an `angle` of one segment, the second prize stands under the pointer.
Dialog {
    id: root

    property real angle: 0
    // "free", "video", "cooldown" or "spinning".
    property string phase
    property string nextFree
    readonly property real segment: 360 / Math.max(1, prizes.count)
    readonly property int pegsPassed: Math.round(angle / segment)

    function celebrate() { sparks.burst() }

    title: "Lucky Spin"
    closable: phase !== "spinning"
    panelWidth: 900
    panelHeight: 590
    onPegsPassedChanged: {
        if (phase === "spinning") {
            Sound.play("spin-tick")
            flick.restart()
        }
    }

    Art {
        id: wheel

        x: 10
        y: 22
        width: 470
        sprite: "ui/spin-wheel"
        rotation: -root.angle

        Rows {
            id: prizes
            objectName: "prizes"

            Item {
                id: cell

                required property var row
                required property int index

                anchors.fill: parent
                rotation: index * root.segment

                RewardIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 46; width: 80; reward: cell.row }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 124
                    text: cell.row.amount
                    size: Theme.fontBody + 4
                    outline: 2.5
                }
            }
        }
    }
    Art {
        id: pointer

        anchors.horizontalCenter: wheel.horizontalCenter
        y: -8
        width: 76
        sprite: "ui/spin-pointer"

        NumberAnimation {
            id: flick

            target: pointer
            property: "rotation"
            from: 22
            to: 0
            duration: 160
            easing.type: Easing.OutQuad
        }
    }
    Sparks { id: sparks; x: wheel.x + wheel.width / 2; y: wheel.y + 90 }
    Item {
        anchors { fill: parent; leftMargin: 520; rightMargin: 8 }

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            width: 210
            sprite: "enemies/treasure-goblin"
            mirror: true
        }
        Well {
            y: 216
            width: parent.width
            height: 140

            Label {
                anchors { fill: parent; margins: 16; bottomMargin: root.phase === "cooldown" ? 56 : 16 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrap: true
                size: Theme.fontBody + 2
                color: root.phase === "free" ? Theme.textGood : Theme.text
                text: ({
                    free: "Today's free spin is ready!",
                    video: "Watch a video for a spin.",
                    cooldown: "The wheel needs a rest.",
                    spinning: "Good luck!"
                })[root.phase] ?? ""
            }
            Bar {
                objectName: "spinCooldown"
                x: 20
                y: 88
                width: parent.width - 40
                height: 30
                ramp: "blue"
                visible: root.phase === "cooldown"
            }
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: spin.top; bottomMargin: 14 }
            text: root.nextFree
            size: Theme.fontSmall + 2
            color: Theme.textMuted
        }
        GameButton {
            id: spin
            objectName: "spin"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 80
            enabled: root.phase !== "spinning"
            ramp: root.phase === "free" ? "gold" : root.phase === "video" ? "blue" : "iron"
            glyph: root.phase === "video" ? "clapperboard" : ""
            text: "Spin"
            textSize: Theme.fontHeading + 2
        }
    }
}
