import QtQuick
import engine.kit
import rewards.tile

// One card of a reward track, which can be tapped while it waits to be claimed. `reward` is a row of LootItemUI.h.
Tappable {
    id: root

    property var reward: ({})
    property bool claimed: false
    property bool claimable: false

    implicitWidth: 140
    implicitHeight: 168
    enabled: claimable && !claimed

    Panel {
        anchors.fill: parent
        trim: root.claimable ? Theme.textGold : Theme.line
        topColor: root.claimed ? Theme.ramps.iron[2] : Theme.panelTop
        opacity: root.claimed ? 0.6 : 1

        Shine { anchors.centerIn: icon; width: root.width + 30; visible: root.claimable }
        RewardIcon {
            id: icon
            anchors { centerIn: parent; verticalCenterOffset: -16 }
            width: Math.round(root.width * 0.31) * 2
            reward: root.reward
        }
        Label {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
            horizontalAlignment: Text.AlignHCenter
            text: root.reward.name ?? ""
            size: Theme.fontSmall + 2
            outline: 2
        }
    }
    Glyph { anchors.centerIn: parent; width: 72; visible: root.claimed; name: "check-mark"; ramp: "green" }
}
