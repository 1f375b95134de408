pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The name, hit points and status icons of a fighter; its origin is the top of the fighter's head.
Item {
    id: root

    property alias name: nameLabel.text
    property color nameColor: "white"
    property bool hostile: false
    property bool boss: false
    property bool fallen: false
    property int hitpoints: 0
    property int maximum: 1
    // Up to the top of the screen. A tall fighter in the last row has too little, and wears its bar lower.
    property real roomAbove: 0
    // Each is { icon, buff }.
    property var statuses: []

    readonly property int mostIcons: 3
    readonly property real mostSink: 90
    // Follows the hit points late, so that the bar shows what a blow has taken.
    property real recent: hitpoints
    Behavior on recent {
        enabled: root.visible
        NumberAnimation { duration: 700; easing.type: Easing.InQuart }
    }

    opacity: fallen ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuart } }

    Label {
        id: nameLabel

        anchors { horizontalCenter: bar.horizontalCenter; bottom: bar.top; bottomMargin: -2 }
        size: Theme.fontSmall
        weight: Font.Bold
        color: Qt.tint(root.nameColor, "#70ffffff")
        outline: 2
    }
    Bar {
        id: bar

        x: -width / 2
        y: Math.max(0, Math.min(height + nameLabel.height - root.roomAbove, root.mostSink)) - height
        width: root.boss ? 104 : 66
        height: 15
        eased: false
        ramp: root.hostile ? "red" : "green"
        maximum: root.maximum
        value: Math.max(root.hitpoints, root.recent)
        preview: value - root.hitpoints
        text: root.hitpoints
    }
    Row {
        anchors { left: bar.right; leftMargin: -2; top: bar.top; topMargin: -2 }
        spacing: -5

        Rows {
            rows: root.statuses.slice(0, root.statuses.length > root.mostIcons ? root.mostIcons - 1 : root.mostIcons)

            Rectangle {
                id: disc

                required property var row

                width: 26
                height: 26
                radius: 13
                color: Qt.tint(Theme.ramps[row.buff ? "blue" : "red"][0], "#60ffffff")
                border { width: 2; color: Theme.ink }

                Art { anchors.centerIn: parent; width: 22; sprite: disc.row.icon }
                NumberAnimation on scale { from: 1.8; to: 1; duration: Theme.changeMs; easing.type: Easing.OutBack }
            }
        }
        Badge { visible: root.statuses.length > root.mostIcons; text: "!"; ramp: "gold" }
    }
}
