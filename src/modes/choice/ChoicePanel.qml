pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The table on which a few cards are dealt: they rise one after another, and all but the picked one fall away.
// `face` draws a card, and finds its row on its parent, a CardHolder. Children stand below the cards.
Item {
    id: root

    property string title
    property int picked: -1
    property Component face
    property size cardSize: Qt.size(280, 380)
    // Runs from 0 to 1 while the cards come in.
    property real dealt: 1
    default property alias footer: footerRow.data

    signal chosen(int index)

    anchors.fill: parent

    Blocker {}
    Scrim { opacity: 0.78 }
    // A table without a title shows no empty banner.
    Ribbon {
        objectName: "choiceTitle"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: table.top; bottomMargin: 4 }
        visible: root.title !== ""
        width: 520
        height: 88
        text: root.title
        textSize: 30
        ramp: "violet"
    }
    Row {
        id: table

        anchors { centerIn: parent; verticalCenterOffset: footerRow.children.length > 0 ? 4 : 40 }
        spacing: 28

        Rows {
            objectName: "choices"

            Tappable {
                id: slot

                required property var row
                required property int index
                readonly property bool taken: root.picked === index
                readonly property real arrival: 1 - Math.pow(1 - Math.max(0, Math.min(1, root.dealt * 1.6 - index * 0.3)), 3)
                property real fall: root.picked >= 0 && !taken ? 1 : 0

                objectName: "choice" + index
                width: root.cardSize.width
                height: root.cardSize.height
                // The finger that was about to tap the board must not take a card unseen.
                enabled: root.picked < 0 && root.dealt === 1
                sound: ""
                onTapped: root.chosen(index)

                Behavior on fall { enabled: root.picked >= 0; NumberAnimation { duration: 300; easing.type: Easing.InCubic } }

                Art {
                    anchors.centerIn: parent
                    width: 720
                    visible: slot.taken
                    sprite: "ui/rays"

                    RotationAnimation on rotation { running: slot.taken && root.visible; from: 0; to: 30; duration: 1600 }
                }
                CardHolder {
                    row: slot.row
                    y: (1 - slot.arrival + slot.fall) * 140
                    width: slot.width
                    height: slot.height
                    opacity: slot.arrival * (1 - slot.fall)
                    rotation: (1 - slot.arrival + slot.fall) * (slot.index - 1) * 10
                    scale: slot.taken ? 1.06 : 1
                    sourceComponent: root.face

                    Behavior on scale { NumberAnimation { duration: Theme.changeMs; easing.type: Easing.OutBack } }
                }
            }
        }
    }
    Row {
        id: footerRow

        anchors { horizontalCenter: parent.horizontalCenter; top: table.bottom; topMargin: 24 }
        spacing: Theme.margin
    }
    ParallelAnimation {
        objectName: "draft_start"

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 160 }
        NumberAnimation { target: root; property: "dealt"; from: 0; to: 1; duration: 560 }
    }
    NumberAnimation { objectName: "draft_end"; target: root; property: "opacity"; to: 0; duration: Theme.changeMs }
}
