import QtQuick

// One line of text that the player types.
Well {
    id: root

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property string placeholder
    // Takes the keyboard whenever it is shown.
    property bool autoFocus: false

    signal edited
    signal submitted

    implicitWidth: 320
    implicitHeight: 56
    border { width: 2; color: input.activeFocus ? Theme.brass : Theme.line }
    onVisibleChanged: input.focus = visible && autoFocus

    Label {
        anchors.fill: input
        visible: input.text === ""
        text: root.placeholder
        color: Theme.textMuted
        opacity: 0.6
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        clip: true
        color: Theme.text
        selectByMouse: true
        selectionColor: Theme.line
        maximumLength: 200
        verticalAlignment: TextInput.AlignVCenter
        font { family: Theme.bodyFont; weight: Font.Bold; pixelSize: Theme.fontBody + 2 }
        onTextEdited: root.edited()
        onAccepted: root.submitted()
    }
}
