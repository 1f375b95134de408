import QtQuick
import engine.kit
import items.cells
import items.upgrades

// Asks before an item is broken up, and shows the ores that it will give.
Item {
    id: root

    property string title
    property var header: ({})

    anchors.fill: parent
    onVisibleChanged: picture.opacity = 1

    Dialog {
        title: root.title
        panelWidth: 780
        panelHeight: 410

        Item {
            x: 12
            y: 10
            width: 136
            height: width

            ItemCell { id: picture; width: parent.width; enabled: false; cell: root.header.cell }
            Flare { id: flare; bit: "effects/shard:flame=steel"; color: Theme.textMuted }
            GearScore {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: Theme.gap }
                text: root.header.gearScore ?? ""
                size: Theme.fontHeading
            }
        }
        Glyph { x: 166; y: 56; width: 48; name: "play-button"; ramp: "gold" }
        Label { x: 232; y: 6; text: "You receive"; color: Theme.textMuted }
        PriceLines { objectName: "rewards"; x: 232; y: 40; cellWidth: 92 }
        Amount {
            objectName: "equippedAlert"
            x: 232
            y: 140
            sprite: "glyph/hazard-sign:flame"
            text: "This item is equipped!"
            color: Theme.textBad
        }
        GameButton {
            objectName: "confirmDismantle"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 280
            height: Theme.touchTarget
            ramp: "red"
            glyph: "trash-can"
            text: "Dismantle"
        }
    }
    Blocker { objectName: "blocker"; visible: false }
    ParallelAnimation {
        objectName: "panel_shake"

        Shake { item: picture; strength: 14 }
        SequentialAnimation {
            PauseAnimation { duration: 350 }
            ParallelAnimation {
                NumberAnimation { target: picture; property: "opacity"; to: 0; duration: 200 }
                NumberAnimation { target: flare; property: "progress"; from: 0; to: 1; duration: 850 }
            }
        }
    }
}
