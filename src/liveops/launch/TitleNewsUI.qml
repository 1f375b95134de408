import QtQuick
import engine.kit

// The newest piece of news, told by a herald.
Dialog {
    id: root

    property string headline
    property string story

    title: "News"
    panelWidth: 880
    panelHeight: 500

    Art { x: -20; anchors.bottom: parent.bottom; width: 250; sprite: "companions/squire" }
    Well {
        anchors { fill: parent; leftMargin: 220 }

        Heading {
            x: 20
            y: 12
            width: parent.width - 40
            height: 44
            text: root.headline
            size: Theme.fontHeading + 2
        }
        ScrollArea {
            id: page

            anchors { fill: parent; margins: 20; topMargin: 64 }

            Label { width: page.width - 12; wrap: true; rich: true; text: root.story }
        }
    }
}
