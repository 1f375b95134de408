import QtQuick
import engine.kit
import foundation.cards

// A button of the skill bar, with its AP cost, a shade that wipes over it when it can't be used, and its cooldown.
Tappable {
    id: root

    required property var row

    objectName: row.widget
    width: 84
    height: width
    enabled: row.clickable
    sound: "select"
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    transform: Translate {
        y: root.row.selected ? -10 : 0
        Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutBack } }
    }

    SkillIcon { anchors.fill: parent; visible: !root.row.frame; sprite: root.row.sprite }
    Art {
        anchors.fill: parent
        visible: root.row.frame !== ""
        sprite: root.row.frame

        Art { anchors.centerIn: parent; width: parent.width - 16; sprite: root.row.sprite }
    }
    Rectangle {
        x: 6
        y: parent.height - 6 - height
        width: parent.width - 12
        height: root.row.available ? 0 : parent.height - 12
        radius: 6
        color: Theme.ink
        opacity: 0.62

        // A twelfth and a half of the full shade a frame, at sixty frames a second, whatever the distance.
        Behavior on height { SmoothedAnimation { velocity: (root.height - 12) * 0.08 * 60; maximumEasingTime: 0 } }
    }
    Art { anchors { fill: parent; margins: -5 } visible: root.row.selected; sprite: "ui/frame-selected" }
    Label {
        anchors { centerIn: parent; verticalCenterOffset: -3 }
        visible: root.row.cooldown > 0
        text: root.row.cooldown
        size: Theme.fontTitle
        outline: 3
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -8 }
        text: root.row.cost
        ramp: !root.row.affordable ? "red" : root.row.available ? "blue" : "iron"
    }
    Badge { x: parent.width - 20; y: -8; visible: root.row.selected; glyph: "cross-mark" }
}
