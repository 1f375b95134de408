import QtQuick
import engine.kit

// The player's statuses, down the right edge of a match.
Item {
    anchors.fill: parent

    StatusList {
        objectName: "myStatus"
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: 162 }
        width: 3 * 64
        layoutDirection: Qt.RightToLeft
    }
}
