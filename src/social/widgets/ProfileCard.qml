import QtQuick
import engine.kit

// Portrait, name, level and last login; `player` comes from ProfileBaseUI::Describe.
Item {
    id: root

    property var player: ({})
    property bool showsLevel: true

    implicitWidth: 420
    implicitHeight: 112

    Portrait { id: portrait; width: root.height; avatar: root.player }
    Column {
        anchors { left: portrait.right; right: parent.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label { width: parent.width; text: root.player.name ?? ""; size: root.height > 90 ? Theme.fontHeading + 2 : Theme.fontBody + 2; outline: 2 }
        Bar {
            width: Math.min(parent.width, 260)
            visible: root.showsLevel
            ramp: "violet"
            eased: false
            value: root.player.level ?? 0
            maximum: root.player.maxLevel ?? 0
            text: root.player.levelText ?? ""
        }
        Label { width: parent.width; visible: root.height > 90; text: root.player.lastLogin ?? ""; size: Theme.fontSmall; color: Theme.textMuted }
    }
}
