import QtQuick
import engine.kit

// A notice of the referee's, under the turn timer.
Panel {
    id: root

    property string text
    property string glyph: "scales"

    anchors.horizontalCenter: parent.horizontalCenter
    y: 96
    width: message.implicitWidth + 124
    height: 76

    Glyph { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 48; name: root.glyph; ramp: "gold" }
    Label { id: message; x: 88; anchors.verticalCenter: parent.verticalCenter; text: root.text; title: true; size: 30; outline: 2 }

    ParallelAnimation {
        objectName: "refresh_tut_info_panel"

        PopIn { target: root; from: 0.6 }
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.changeMs }
    }
}
