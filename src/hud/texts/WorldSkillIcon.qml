import QtQuick
import engine.kit

// A tag with a skill's icon and name, which rises from beside its caster's head. The icon comes in and goes away as
// the skill cards' icons dissolve, here by its opacity: the renderer draws no dissolving material.
Item {
    id: root

    property alias name: label.text
    property alias sprite: icon.sprite

    // Both halves of its life; the icon takes a second to come in and as long to go.
    readonly property int lifeMs: 2000
    // Half a world unit a second.
    readonly property real riseSpeed: 0.5 * 37.5

    Item {
        id: tag

        x: -Math.round(width / 2)
        y: -height
        width: content.width + 22
        height: 34

        Rectangle {
            id: backing

            anchors.fill: parent
            radius: 17
            color: Theme.panelBottom
            border { width: 2; color: Theme.brass }
        }
        Row {
            id: content

            anchors.centerIn: parent
            spacing: 4

            Art { id: icon; width: 30; visible: sprite !== "" }
            Label { id: label; height: 30; size: Theme.fontSmall + 2; color: "white" }
        }
    }
    ParallelAnimation {
        objectName: "play"

        NumberAnimation { target: tag; property: "y"; from: -tag.height; to: -tag.height - root.riseSpeed * root.lifeMs / 1000; duration: root.lifeMs }
        SequentialAnimation {
            NumberAnimation { targets: [backing, icon]; property: "opacity"; from: 0; to: 1; duration: root.lifeMs / 2 }
            NumberAnimation { targets: [backing, icon]; property: "opacity"; from: 1; to: 0; duration: root.lifeMs / 2 }
        }
        // The name comes in at 1.2 of its opacity a second, from nearly nothing, and goes at the same pace.
        SequentialAnimation {
            NumberAnimation { target: label; property: "opacity"; from: 10 / 255; to: 1; duration: (1 - 10 / 255) / 1.2 * 1000 }
            PauseAnimation { duration: root.lifeMs / 2 - (1 - 10 / 255) / 1.2 * 1000 }
            NumberAnimation { target: label; property: "opacity"; from: 1; to: 0; duration: 1000 / 1.2 }
        }
    }
}
