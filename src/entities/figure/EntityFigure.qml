pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import entities.statuses

// A fighter on the board; its origin is between its feet.
Item {
    id: root

    property alias size: figure.width
    // From its feet to the top of its head.
    property real stature: 100
    property alias sprite: figure.sprite
    property alias facingRight: figure.facingRight
    property alias walking: figure.walking
    property alias flies: figure.flies
    property alias stance: figure.stance
    property bool hostile: false
    // Each is { sprite, motion }.
    property var effects: []
    property bool gone: false
    // Falls as the fighter dies, for all that it shows.
    property real fade: 1

    opacity: fade

    function play(motion) {
        figure.play(motion)
        if (motion === "hit")
            impact.restart()
        gone = motion === "vanish"
    }

    Item {
        opacity: root.gone ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 300 } }

        Art {
            anchors.centerIn: parent
            width: Math.round(root.size * 0.3) * 2
            height: Math.round(root.size * 0.125) * 2
            stretch: true
            sprite: root.hostile ? "ui/ring-enemy" : "ui/ring-ally"
        }
    }
    Figure {
        id: figure

        x: -Math.round(feet.x)
        y: -Math.round(feet.y)
    }
    Rows {
        rows: root.gone ? [] : root.effects

        StatusEffect {
            required property var row
            required property int index

            sprite: row.sprite
            motion: row.motion
            stature: root.stature
            phase: index * 0.17
        }
    }
    Art {
        id: star

        x: (root.facingRight ? 22 : -22) - width / 2
        y: -root.stature / 2 - height / 2
        width: 76
        visible: impact.running
        sprite: "effects/impact"
    }
    ParallelAnimation {
        id: impact

        NumberAnimation { target: star; property: "scale"; from: 0.5; to: 1.1; duration: 260; easing.type: Easing.OutQuint }
        NumberAnimation { target: star; property: "opacity"; from: 1; to: 0; duration: 260; easing.type: Easing.InQuart }
    }
}
