import QtQuick
import engine.kit

// A tag with a skill's icon and name, which rises from its caster's head.
Item {
    id: root

    property alias name: label.text
    property alias sprite: icon.sprite

    Rectangle {
        id: tag

        x: -Math.round(width / 2)
        y: -50
        width: content.width + 22
        height: 34
        radius: 17
        color: Theme.panelBottom
        border { width: 2; color: Theme.brass }

        Row {
            id: content

            anchors.centerIn: parent
            spacing: 4

            Art { id: icon; width: 30; visible: sprite !== "" }
            Label { id: label; height: 30; size: Theme.fontSmall + 2; color: Theme.textGold }
        }
    }
    ParallelAnimation {
        objectName: "play"

        PopIn { target: tag; from: 0.4 }
        NumberAnimation { target: tag; property: "y"; from: -50; to: -76; duration: 1300; easing.type: Easing.OutCubic }
        NumberAnimation { target: tag; property: "opacity"; from: 1; to: 0; duration: 1300; easing.type: Easing.InExpo }
    }
}
