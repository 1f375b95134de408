import QtQuick
import engine.kit

// A reward's bare picture, from a row of LootItemUI.h.
Art {
    id: root

    property var reward: ({})

    sprite: reward.icon ?? ""

    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.24) * 2
        visible: sprite !== ""
        sprite: root.reward.innerIcon ?? ""
    }
}
