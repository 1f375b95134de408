import QtQuick
import engine.kit

// A game mode's card: its emblem on a sunburst, its name and a line of progress, or the level that unlocks it.
Tappable {
    id: root

    property string title
    property string caption
    property string sprite
    property string ramp: "blue"
    property bool locked: false
    property bool padlocked: locked
    property bool dailyBonus: false
    readonly property var colors: Theme.ramps[locked ? "slate" : ramp]

    width: parent?.width ?? 153
    height: parent?.height ?? 124
    enabled: !locked
    Accessible.role: Accessible.Button
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: root.colors[root.locked ? 1 : 0] }
            GradientStop { position: 0.7; color: root.colors[2] }
        }
    }
    Item {
        anchors { fill: parent; margins: 4 }
        clip: true

        Art {
            anchors.centerIn: parent
            width: 300
            visible: !root.locked
            opacity: 0.5
            sprite: "ui/rays"
        }
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.round((parent.height - width) * 0.4) - 8
            width: Math.min(root.width + 10, root.height + 4)
            sprite: root.sprite
            grey: root.locked
            opacity: root.locked ? 0.55 : 1
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 76
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
            GradientStop { position: 0.65; color: Qt.alpha(Theme.ink, 0.88) }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: 3; color: Theme.ink }

        Rectangle {
            anchors { fill: parent; margins: 2 }
            radius: Theme.radius - 2
            color: "transparent"
            border { width: 2; color: root.locked ? Theme.line : Theme.brass }
        }
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12; bottomMargin: 8 }
        spacing: -2

        Label {
            width: parent.width
            height: 28
            text: root.title
            title: true
            size: Theme.fontHeading - 2
            color: root.locked ? Theme.textMuted : Theme.text
            outline: 2
        }
        Label {
            width: parent.width
            height: 20
            visible: root.caption !== ""
            text: root.caption
            size: Theme.fontSmall
            color: root.locked ? Theme.textGold : Theme.textMuted
        }
    }
    Glyph {
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        visible: root.padlocked
        name: "padlock"
        ramp: "gold"
    }
    Badge {
        anchors { right: parent.right; top: parent.top; margins: -3 }
        visible: root.dailyBonus && !root.locked
        text: "Bonus"
        ramp: "green"
    }
}
