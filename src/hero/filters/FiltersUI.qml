pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The toggles, limits and sort order of a list. A toggle is named by its group and text, as in "filterRarityEpic".
Dialog {
    id: root

    property string category

    title: "Filters"
    panelWidth: 1000
    panelHeight: groupsColumn.y + groupsColumn.height + 184

    Row {
        z: 1
        spacing: Theme.margin

        Column {
            spacing: 2
            visible: sort.options.length > 0

            Label { text: "Sort by"; size: Theme.fontSmall; color: Theme.textMuted }
            Dropdown { id: sort; objectName: "sortOrder"; width: 220 }
        }
        FilterLimit { visible: root.category === "Equipment"; caption: "Min gear score"; name: "minGearScore" }
        FilterLimit { visible: root.category === "Skills"; caption: "Max AP cost"; name: "maxAPCost" }
        FilterLimit { visible: root.category === "Skills"; caption: "Max cooldown"; name: "maxCooldown" }
        FilterLimit { visible: root.category === "Skills"; caption: "Min range"; name: "minRange" }
    }
    Column {
        id: groupsColumn

        y: sort.options.length > 0 ? 100 : 0
        spacing: 10

        Rows {
            id: groups
            objectName: "filterGroups"

            signal flipped(int chip)

            Row {
                id: group

                required property var row

                Label { width: 88; height: 64; text: group.row.title; color: Theme.textGold }
                Flow {
                    width: 864
                    spacing: Theme.gap

                    Rows {
                        rows: group.row.chips

                        Tappable {
                            id: chip

                            required property var row

                            objectName: "filter" + group.row.title + row.text.replace(" ", "")
                            width: !row.sprite ? 116 : group.row.chips.length === 5 ? 166 : 210
                            height: 64
                            opacity: row.on ? 1 : 0.3
                            onTapped: groups.flipped(row.id)

                            Panel { anchors.fill: parent; trim: chip.row.on ? Theme.brass : Theme.line }
                            Amount {
                                anchors.centerIn: parent
                                sprite: chip.row.sprite
                                text: chip.row.text
                                spacing: Theme.gap
                            }
                        }
                    }
                }
            }
        }
    }
    GameButton {
        objectName: "confirmFilters"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 260
        text: "Confirm"
        ramp: "green"
    }
}
