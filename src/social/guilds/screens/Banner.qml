import QtQuick
import engine.kit

// The guild banner in its glow.
Item {
    id: root

    property alias grey: cloth.grey

    width: 340
    height: width

    Art { anchors.fill: parent; sprite: "ui/rays"; opacity: root.grey ? 0.12 : 0.4 }
    Art { id: cloth; anchors.centerIn: parent; width: 260; sprite: "rewards/guild-banner" }
}
