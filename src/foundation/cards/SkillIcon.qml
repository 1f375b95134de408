import QtQuick
import engine.kit

// A skill's glyph in its frame, on a glow of its own colour.
Item {
    id: root

    // What `SkillCardProps` gives; only `sprite` is needed.
    property var card: ({})
    property string sprite: card.sprite ?? ""
    property bool grey: false
    readonly property string rampName: Theme.ramps[sprite.split(":")[1]] ? sprite.split(":")[1] : "slate"

    implicitWidth: 80
    implicitHeight: width

    // A plate of the skill's own colour, lit in the middle.
    Art {
        anchors.fill: parent
        sprite: "ui/skill-plate:slate=" + root.rampName
        grey: root.grey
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
