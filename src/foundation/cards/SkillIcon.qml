import QtQuick
import engine.kit

// A skill's glyph in its frame, on a glow of its own colour.
Item {
    id: root

    // What `SkillCardProps` gives; only `sprite` is needed.
    property var card: ({})
    property string sprite: card.sprite ?? ""
    property bool grey: false
    readonly property var ramp: Theme.ramps[sprite.split(":")[1]] ?? Theme.ramps.slate

    implicitWidth: 80
    implicitHeight: width

    Rectangle {
        anchors { fill: parent; margins: root.width * 0.07 }
        radius: root.width * 0.14
        gradient: Gradient {
            GradientStop { position: 0; color: root.grey ? Theme.line : Qt.darker(root.ramp[2], 1.25) }
            GradientStop { position: 1; color: root.grey ? Theme.well : Qt.darker(root.ramp[2], 2.8) }
        }
    }
    Art {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.39) * 2
        sprite: root.sprite
        grey: root.grey
    }
    Art {
        anchors.fill: parent
        sprite: "ui/frame-skill"
        grey: root.grey
    }
}
