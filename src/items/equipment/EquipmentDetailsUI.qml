pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import items.cells
import items.orbs

// One owned item: what it gives, its sockets, and all that can be done with it.
DetailsPanel {
    id: root

    property var header: ({})
    property var orbTexts: []
    readonly property var sockets: header.cell?.sockets ?? []

    rarity: header.rarity ?? 0

    ItemHeader { id: heading; width: parent.width; header: root.header }
    ScrollArea {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: socketRow.top; topMargin: 12; bottomMargin: 6 }

        Column {
            width: heading.width
            spacing: Theme.gap

            StatLines { objectName: "stats"; width: parent.width }
            Repeater {
                model: root.orbTexts

                Label {
                    required property string modelData

                    width: heading.width
                    text: '<sprite="icon_Bullet" index=0> ' + modelData
                    rich: true
                    wrap: true
                    size: Theme.fontSmall + 1
                }
            }
        }
    }
    Tappable {
        id: socketRow
        objectName: "editOrbs"
        anchors { left: parent.left; right: dismantle.left; bottom: equip.top; rightMargin: Theme.gap; bottomMargin: Theme.gap }
        height: 64
        Accessible.name: "Sockets"

        Well { anchors.fill: parent }
        Row {
            x: 6
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: root.sockets.length

                OrbIcon {
                    required property int index

                    width: 54
                    socket: true
                    orb: root.sockets[index]
                }
            }
        }
        Label {
            anchors { right: parent.right; rightMargin: 14 }
            height: parent.height
            text: root.sockets.length ? "Edit orbs" : "No sockets"
            size: Theme.fontSmall + 2
            color: root.sockets.length ? Theme.textGold : Theme.textMuted
        }
        Pulse { objectName: "socketHighlight" }
    }
    GameButton {
        id: dismantle
        objectName: "dismantle"
        anchors { right: parent.right; top: socketRow.top }
        glyph: "trash-can"
        Accessible.name: "Dismantle"
    }
    UpgradeButton {
        id: upgrade
        objectName: "upgrade"
        anchors.bottom: parent.bottom
        width: (parent.width - Theme.gap) / 2
        text: "Upgrade"
    }
    ChoiceButton {
        id: equip
        objectName: "equip"
        anchors { right: parent.right; bottom: parent.bottom }
        width: upgrade.visible ? upgrade.width : parent.width
        sound: chosen ? "unequip" : "equip"
    }
}
