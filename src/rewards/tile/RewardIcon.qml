import QtQuick
import engine.kit

// A reward's bare picture, from a row of LootItemUI.h.
Art {
    id: root

    property var reward: ({})
    /// How much larger than its kind's own size the place draws it.
    property real boost: 1

    // A worn kind is sized by its slot, measured from body armour, which fills the place as any other reward does.
    // A companion's head is drawn at its own scale.
    scale: (reward.iconScale ?? 1.2) / 1.2 * (reward.headScale ?? 1) * boost
    sprite: reward.icon ?? ""

    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.24) * 2
        visible: sprite !== ""
        sprite: root.reward.innerIcon ?? ""
        tint: root.reward.innerTint || "white"
    }
}
