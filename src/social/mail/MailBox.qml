pragma ComponentBehavior: Bound
import QtQuick
import engine.kit
import social.widgets

// The mailbox's letters by title, read or not, and the one last opened.
Dialog {
    title: "Mailbox"
    panelWidth: 900
    panelHeight: 500

    ScrollList {
        id: letters
        objectName: "letters"

        signal chosen(int index)

        width: 340
        height: parent.height
        delegate: ListRow {
            id: entry

            objectName: "letter" + index
            sound: "card-flip"
            onTapped: letters.chosen(index)

            Art { x: 12; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; sprite: entry.row.sprite }
            Label { anchors { fill: parent; leftMargin: 66; rightMargin: 12 } text: entry.row.title; outline: 2 }
        }
    }
    Well {
        anchors { fill: parent; leftMargin: 352 }

        Label {
            objectName: "letterTitle"
            x: 24
            y: 16
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            title: true
            size: Theme.fontHeading
        }
        Label {
            objectName: "letterContent"
            anchors { fill: parent; margins: 24; topMargin: 72 }
            wrap: true
            size: Theme.fontBody + 2
        }
    }
}
