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

    component CategoryTab: Tab {
        required property int category

        objectName: text.toLowerCase() + "Tab"
        height: 64
        current: root.category === category
        badge: root.newMarks[category - 1] && !current ? "!" : ""
        onTapped: root.categoryChosen(category)
    }

    title: onSkills ? "Skills" : "Equipment"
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
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            component Action: GameButton { width: (stage.width - 2 * Theme.gap) / 3; textSize: Theme.fontBody }

            Action {
                objectName: "showStats"
                text: root.showingStats ? "Hero" : "Stats"
                glyph: root.showingStats ? "breastplate" : "histogram"
            }
            Action { objectName: "builds"; text: "Builds"; glyph: "bookmark" }
            Action { objectName: "barber"; text: "Barber"; glyph: "scissors" }
        }
    }
    Row {
        anchors { left: panel.left; leftMargin: 12; bottom: panel.top; bottomMargin: -4 }
        spacing: 2

        CategoryTab { category: 1; text: "Skills"; glyph: "spell-book" }
        CategoryTab { category: 3; text: "Equipment"; glyph: "breastplate" }
        CategoryTab { category: 4; text: "Orbs"; glyph: "crystal-ball" }
        CategoryTab { category: 2; text: "Pets"; glyph: "paw-print" }
        CategoryTab { category: 5; text: "Companions"; glyph: "three-friends" }
    }
    Dock {
        id: panel

        name: "hero.category"
        anchors.right: parent.right
        width: 728 + Math.round((root.width - 1280) * 0.8)
        height: parent.height
    }
}
