import QtQuick
import engine.kit

// Asks before a pet's generation is raised, and names the shards that come back.
Dialog {
    id: root

    property string picture

    title: "Level Up"
    panelHeight: 370

    Art { id: pet; width: 170; sprite: root.picture }
    Column {
        anchors { left: pet.right; right: parent.right; leftMargin: Theme.margin; verticalCenter: pet.verticalCenter }
        spacing: Theme.margin

        Label { objectName: "info"; width: parent.width; wrap: true; size: Theme.fontBody + 2 }
        Amount { objectName: "compensation"; size: Theme.fontHeading; color: Theme.textGood }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.margin

        GameButton { objectName: "cancelLevelUp"; width: 200; text: "No" }
        GameButton { objectName: "confirmLevelUp"; width: 240; ramp: "green"; text: "Yes" }
    }
}
