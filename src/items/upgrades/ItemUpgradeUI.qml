import QtQuick
import engine.kit
import items.cells

// An item as it is and as it would be, the stats that change, and the price.
Item {
    id: root

    property string title
    property var now: ({})
    property var next: ({})

    anchors.fill: parent

    Dialog {
        title: root.title
        panelWidth: 860
        panelHeight: 480

        Item {
            id: forge
            anchors.fill: parent

            UpgradeStage { x: 12; y: 14; header: root.now }
            Glyph { x: 164; y: 58; width: 48; name: "play-button"; ramp: "gold" }
            UpgradeStage { id: result; x: 228; y: 14; header: root.next }
            Item {
                objectName: "upgradeEffects"
                visible: false
                x: result.x + 68
                y: result.y + 68

                Flare { id: flare; color: Theme.rarityColors[root.next.rarity ?? 0] }
            }
            StatLines { objectName: "stats"; anchors.right: parent.right; y: 14; width: 400; lineHeight: 48 }
            PriceLines { objectName: "price"; anchors.bottom: parent.bottom; cellWidth: 92 }
            GameButton {
                objectName: "confirmUpgrade"
                anchors { right: parent.right; bottom: parent.bottom }
                width: 210
                height: 80
                ramp: "gold"
                text: "Upgrade"
                textSize: Theme.fontHeading
            }
        }
    }
    Blocker { objectName: "blocker"; visible: false }
    ParallelAnimation {
        objectName: "panel_shake"

        Shake { item: forge; strength: 1.5 }
        NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 950 }
        NumberAnimation { target: result; property: "scale"; from: 1.35; to: 1; duration: 700; easing.type: Easing.OutBounce }
    }
}
