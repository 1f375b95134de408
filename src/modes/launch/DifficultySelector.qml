import QtQuick
import engine.kit

// A difficulty's name between the arrows that step to the one before and the one after.
Row {
    id: root

    spacing: 8

    ArrowButton { objectName: root.objectName + "Left"; width: 56 }
    Well {
        width: 150
        height: 56

        Label { objectName: root.objectName + "Text"; anchors.centerIn: parent; outline: 2 }
    }
    ArrowButton { objectName: root.objectName + "Right"; width: 56; forwards: true }
}
