import QtQuick
import engine.kit

// One reward in the frame of its rarity; `reward` is a row of LootItemUI.h.
Tappable {
    id: root

    property var reward: ({})
    // Multiplies the frame and the picture, as a claimed reward is greyed.
    property color tint: "white"

    function pop() { popping.restart(); }

    implicitWidth: 80
    implicitHeight: width
    Accessible.name: reward.name ?? ""
    Component.onCompleted: if (reward.pop) pop()

    Item {
        id: body

        anchors.fill: parent

        Shine {
            anchors.centerIn: parent
            width: Math.round(root.width) * 2
            visible: root.reward.flare ?? false
            color: root.reward.color ?? "white"
        }
        Art {
            anchors.fill: parent
            sprite: root.reward.frame ?? "ui/frame-empty"
            tint: root.tint
        }
        RewardIcon {
            anchors.centerIn: parent
            width: Math.round(root.width * 0.38) * 2
            reward: root.reward
            rotation: root.reward.iconRotation ?? 0
            tint: root.tint
            opacity: root.reward.owned ? 0.45 : 1
        }
        Label {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 8; bottomMargin: 5 }
            text: root.reward.amount ?? ""
            size: Math.max(Theme.fontSmall, Math.round(root.width * 0.22))
            outline: 2
        }
        Badge {
            x: parent.width - width + 4
            y: -6
            visible: root.reward.owned ?? false
            glyph: "check-mark"
            ramp: "green"
        }
        Badge {
            x: -6
            y: -6
            visible: root.reward.doubled ?? false
            text: "2X"
        }
    }
    NumberAnimation {
        id: popping

        target: body
        property: "scale"
        from: 0
        to: 1
        duration: 360
        easing { type: Easing.OutBack; overshoot: 2.6 }
    }
}
