import QtQuick
import engine.kit

// A reward's bare picture, from a row of LootItemUI.h.
Art {
    id: root

    property var reward: ({})

    sprite: reward.icon ?? ""
    scale: reward.iconScale ?? 1
    rotation: reward.iconRotation ?? 0

    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.24) * 2
        visible: sprite !== ""
        sprite: root.reward.innerIcon ?? ""
        tint: root.reward.innerTint || "white"
    }
}
