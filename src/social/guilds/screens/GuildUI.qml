pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The tabs, and the panel that the pages dock into.
Page {
    title: "Guild"
    corner: Dock { name: "guild.gems"; width: 144; height: 56 }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080
        height: parent.height

        Row {
            x: 24
            spacing: Theme.gap

            Rows {
                id: tabs
                objectName: "tabs"

                signal chosen(int category)

                delegate: Tab {
                    required property var row

                    objectName: "tab" + row.name
                    text: row.title
                    glyph: row.glyph
                    badge: row.badge
                    current: row.current
                    // The shown page's tab is tinted blue; the others keep the glyph's own colour.
                    currentRamp: "blue"
                    otherRamp: "bone"
                    alwaysNamed: true
                    onTapped: tabs.chosen(row.category)
                }
            }
        }
        Panel {
            anchors { fill: parent; topMargin: 56 }
            ornate: true

            Dock { name: "guild.page"; anchors { fill: parent; margins: 20 } }
        }
    }
}
