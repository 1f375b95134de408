pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The letters by title, and the open one on a sheet of parchment.
Dialog {
    id: root

    property var letter: ({})

    title: "Mail"
    panelWidth: 960
    panelHeight: 520

    ScrollList {
        id: mails
        objectName: "mails"

        signal chosen(int index)

        width: 372
        height: parent.height
        delegate: ListRow {
            id: entry

            objectName: "mail" + index
            markColor: "#47ff88"
            sound: "card-flip"
            onTapped: mails.chosen(index)

            Glyph { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 44; name: "envelope"; ramp: "snow" }
            Label { anchors { fill: parent; leftMargin: 66; rightMargin: 12 } text: entry.row.title; outline: 2 }
        }
    }
    Rectangle {
        id: sheet

        anchors { fill: parent; leftMargin: 384 }
        radius: 8
        border { width: 3; color: Theme.ink }
        transform: Scale { id: unfolding }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ramps.bone[0] }
            GradientStop { position: 1; color: Theme.ramps.sand[0] }
        }

        Label {
            x: 28
            y: 20
            width: parent.width - 56
            height: 44
            horizontalAlignment: Text.AlignHCenter
            text: root.letter.title ?? ""
            title: true
            size: Theme.fontHeading + 2
            color: Theme.ramps.wine[2]
        }
        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 68; width: 280; height: 24; sprite: "ui/divider" }
        Label {
            anchors { fill: parent; margins: 32; topMargin: 108; bottomMargin: 116 }
            text: root.letter.content ?? ""
            wrap: true
            size: Theme.fontBody + 2
            color: Theme.ramps.wood[2]
        }
        Well {
            objectName: "mailReward"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            width: 220
            height: 76
            visible: !!root.letter.icon

            Amount { anchors.centerIn: parent; sprite: root.letter.icon ?? ""; text: root.letter.amount ?? ""; size: Theme.fontTitle; color: Theme.textGold }
            Glint { interval: 3000 }
        }
        Glyph { anchors { right: parent.right; bottom: parent.bottom; margins: 20 } width: 76; rotation: -14; name: "wax-seal"; ramp: "red" }
    }
    NumberAnimation { objectName: "mail_item_open"; target: unfolding; property: "yScale"; from: 0.1; to: 1; duration: 320; easing.type: Easing.OutCubic }
}
