pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// A page of headed paragraphs.
Dialog {
    id: root

    property var sections: []

    panelWidth: 940
    panelHeight: 590
    onSectionsChanged: page.contentY = 0

    ScrollArea {
        id: page
        anchors.fill: parent

        Column {
            x: Theme.margin
            spacing: 14

            Repeater {
                model: root.sections

                Column {
                    id: section

                    required property var modelData

                    Label { text: section.modelData.heading; color: Theme.textGold }
                    Label { width: page.width - 2 * Theme.margin; wrap: true; text: section.modelData.text }
                }
            }
        }
    }
}
