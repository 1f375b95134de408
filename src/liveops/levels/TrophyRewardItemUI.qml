import QtQuick
import engine.kit
import rewards.tile

// One reward of the level track. It glows and bobs while it waits to be claimed.
Tappable {
    id: root

    property var reward: ({})
    property bool locked: false
    readonly property bool claimable: reward.claimable ?? false
    readonly property bool claimed: reward.claimed ?? false
    readonly property color claimedGrey: Qt.rgba(0.5, 0.5, 0.5, 1)
    // The entry shown before the latest change, so that only a claim of this very entry springs its mark.
    property string lastKey: ""
    property bool wasClaimed: false

    implicitHeight: 160
    visible: reward.name !== undefined
    enabled: claimable
    opacity: locked ? 100 / 255 : 1
    Accessible.name: reward.name ?? ""
    onRewardChanged: {
        const key = reward.key ?? ""
        const isClaimed = reward.claimed ?? false
        if (isClaimed && !wasClaimed && key !== "" && key === lastKey)
            claimedClip.restart()
        lastKey = key
        wasClaimed = isClaimed
    }

    Shine { anchors.centerIn: tile; width: 164; visible: root.claimable }
    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 88
        width: 96
        height: 28
        stretch: true
        sprite: "ui/shadow"
        tint: root.claimed ? root.claimedGrey : "white"
    }
    LootItemUI {
        id: tile

        property real lift

        anchors.horizontalCenter: parent.horizontalCenter
        y: 18 - lift
        width: 84
        enabled: false
        reward: root.reward
        tint: root.claimed ? root.claimedGrey : "white"

        Sway on lift { running: root.claimable && root.visible; from: 0; to: 7; onStopped: tile.lift = 0 }
    }
    Glyph {
        id: claimedMark

        anchors.centerIn: tile
        width: 56
        visible: root.claimed
        name: "check-mark"
        ramp: "green"
    }
    PopIn { id: claimedClip; objectName: "trophyreward_claimed"; target: claimedMark; from: 0.3 }
    Glyph { x: tile.x - 8; y: 6; width: 32; visible: root.locked; name: "padlock"; ramp: "gold" }
    Badge { anchors.horizontalCenter: parent.horizontalCenter; visible: root.claimable; text: "Claim"; ramp: "green" }
    Label {
        x: 2
        y: 112
        width: root.width - 4
        height: 46
        wrap: true
        horizontalAlignment: Text.AlignHCenter
        size: Theme.fontSmall
        outline: 2
        color: root.claimed ? root.claimedGrey : Theme.text
        text: root.reward.name ?? ""
    }
}
