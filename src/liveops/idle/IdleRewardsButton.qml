import QtQuick
import engine.kit

// The idle gold on the ledge: a pile that grows, and hops now and then to be noticed.
Tappable {
    id: root
    objectName: "idleRewardsButton"

    // From 0 to 1.
    property real fullness: 0

    width: 96
    height: 96
    onVisibleChanged: if (visible) pile.scale = 1
    Accessible.role: Accessible.Button
    Accessible.name: "Idle rewards"

    Art { x: 4; y: 70; width: 88; height: 26; sprite: "ui/shadow"; stretch: true }
    Art {
        id: pile

        width: 96
        sprite: "rewards/gold-" + Math.min(3, 1 + Math.floor(root.fullness * 3))

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: -14; duration: 150; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 380; easing.type: Easing.OutBounce }
            PauseAnimation { duration: 3200 }
        }
    }
    Badge { x: 56; y: 4; visible: root.fullness >= 1; text: "Full" }
    // The pile goes as it is claimed.
    NumberAnimation { objectName: "idle_rewards_reset"; target: pile; property: "scale"; to: 0; duration: 350; easing.type: Easing.InBack }
}
