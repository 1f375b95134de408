import QtQuick
import engine.kit

// One line of a stat list; `stat` is a row of BuildStatItems.h. The next level's value stands under it in green.
Well {
    id: root

    property var stat: ({})

    implicitWidth: 240
    implicitHeight: root.stat.next ? 52 : 38

    Art { x: 6; anchors.verticalCenter: parent.verticalCenter; width: 28; sprite: root.stat.sprite ?? "" }
    Label {
        anchors { left: parent.left; leftMargin: 40; right: values.left; rightMargin: 4 }
        height: parent.height
        text: root.stat.name ?? ""
        size: Theme.fontSmall + 1
        color: Theme.textMuted
    }
    Column {
        id: values

        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }

        Label {
            id: value

            anchors.right: parent.right
            text: root.stat.text ?? ""
            color: root.stat.color ?? Theme.text
            onTextChanged: if (visible) jump.restart()
        }
        Label {
            anchors.right: parent.right
            visible: !!root.stat.next
            text: root.stat.next ?? ""
            color: "#59d473"
        }
    }
    NumberAnimation { id: jump; target: value; property: "scale"; from: 1.4; to: 1; duration: Theme.changeMs }
}
