pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The hero menu. The hero stands on the left among their slots, and the tabs choose what docks on the right.
Page {
    id: root

    // A CharacterUICategory's value.
    property int category: 0
    property bool showingStats: false
    property var newMarks: []
    readonly property bool onSkills: category === 1
    readonly property bool onPets: category === 2

    signal categoryChosen(int category)

    // Headed "Equipment", the pets' screen named a screen that the player is not on: a plainly wrong title.
    title: onSkills ? "Skills" : onPets ? "Pets" : "Equipment"
    corner: [
        Dock { name: "hero.shards"; width: 144; height: 56; visible: root.onSkills },
        Dock { name: "hero.petShards"; width: 144; height: 56; visible: root.onPets },
        Dock { name: "hero.gold"; width: 144; height: 56; visible: !root.onSkills && !root.onPets }
    ]

    Item {
        id: stage

        anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: panel.left; rightMargin: Theme.margin }
        height: Math.min(parent.height, 640)

        Item {
            width: parent.width
            height: parent.height - 80

            Dock { name: "hero.preview"; anchors.fill: parent; visible: !root.showingStats }
            Dock { name: "hero.equipmentSlots"; anchors.fill: parent; visible: !root.showingStats && !root.onSkills }
            Dock { name: "hero.skillSlots"; anchors.fill: parent; visible: !root.showingStats && root.onSkills }
            Panel {
                anchors.fill: parent
                visible: root.showingStats
                ornate: true

                Grid {
                    id: statGrid

                    anchors { fill: parent; margins: 18 }
                    columns: 2
                    spacing: Theme.gap

                    Rows {
                        id: stats
                        objectName: "heroStats"

                        signal explain(int index)

                        Tappable {
                            id: line

                            required property var row
                            required property int index

                            objectName: "heroStat" + index
                            width: (statGrid.width - Theme.gap) / 2
                            height: (statGrid.height - 5 * Theme.gap) / 6
                            holdable: true
                            onHeld: stats.explain(index)

                            Well { anchors.fill: parent }
                            Art {
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: 44
                                sprite: line.row.sprite
                            }
                            Column {
                                x: 62
                                anchors.verticalCenter: parent.verticalCenter

                                Label {
                                    text: line.row.text
                                    size: Theme.fontHeading - 2
                                    color: line.row.color
                                    outline: 2
                                }
                                Label { text: line.row.name; size: Theme.fontSmall; color: Theme.textMuted }
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: actions

            readonly property real actionWidth: (stage.width - 2 * Theme.gap) / 3

            anchors.bottom: parent.bottom
            spacing: Theme.gap

            HeroAction {
                width: actions.actionWidth
                objectName: "showStats"
                text: root.showingStats ? "Hero" : "Stats"
                glyph: root.showingStats ? "breastplate" : "histogram"
            }
            HeroAction { width: actions.actionWidth; objectName: "builds"; text: "Builds"; glyph: "bookmark" }
            HeroAction { width: actions.actionWidth; objectName: "barber"; text: "Barber"; glyph: "scissors" }
        }
    }
    Row {
        anchors { left: panel.left; leftMargin: 12; bottom: panel.top; bottomMargin: -4 }
        spacing: 2

        Repeater {
            model: [
                { category: 1, text: "Skills", glyph: "spell-book" },
                { category: 3, text: "Equipment", glyph: "breastplate" },
                { category: 4, text: "Orbs", glyph: "crystal-ball" },
                { category: 2, text: "Pets", glyph: "paw-print" },
                { category: 5, text: "Companions", glyph: "three-friends" }
            ]

            Tab {
                required property var modelData
                readonly property int category: modelData.category

                objectName: text.toLowerCase() + "Tab"
                height: 64
                text: modelData.text
                glyph: modelData.glyph
                current: root.category === category
                badge: root.newMarks[category - 1] && !current ? "!" : ""
                onTapped: root.categoryChosen(category)
            }
        }
    }
    Dock {
        id: panel

        name: "hero.category"
        anchors.right: parent.right
        width: 728 + Math.round((root.width - 1280) * 0.8)
        height: parent.height
    }
}
