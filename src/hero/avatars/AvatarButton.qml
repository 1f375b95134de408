import QtQuick
import engine.kit

// The player's avatar in the settings, which opens the choice of avatars.
AvatarItemUI {
    objectName: "chooseAvatar"
    x: 8
    y: 16
    width: 176

    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        height: 32
        text: "Change"
        ramp: "blue"
    }
}
