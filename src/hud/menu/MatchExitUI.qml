import QtQuick
import engine.kit

// The menu of a match.
Dialog {
    panelWidth: 480
    panelHeight: choices.height + 104

    Column {
        id: choices
        width: parent.width
        spacing: 12

        GameButton { objectName: "resumeMatch"; width: parent.width; text: "Keep fighting"; glyph: "crossed-swords"; ramp: "green" }
        GameButton { objectName: "restartMatch"; width: parent.width; text: "Restart"; glyph: "anticlockwise-rotation"; ramp: "blue" }
        GameButton { objectName: "surrenderMatch"; width: parent.width; text: "Surrender"; glyph: "flying-flag" }
        GameButton { objectName: "leaveMatch"; width: parent.width; text: "Leave"; glyph: "exit-door"; ramp: "red" }
    }
}
