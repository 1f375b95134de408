import QtQuick
import engine.kit

// A number that a list's items must reach or stay within, under its caption.
Column {
    property alias caption: captionLabel.text
    property alias name: field.objectName

    spacing: 2

    Label { id: captionLabel; size: Theme.fontSmall; color: Theme.textMuted }
    TextField { id: field; width: 140; height: 60; maximumLength: 6 }
}
