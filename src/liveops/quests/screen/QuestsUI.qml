pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The frame and the tabs of the quests screen. Both `current` and `attention` go by a QuestType's value.
Page {
    id: root

    property int current: 0
    property var attention: [false, false, false]

    signal chosen(int type)

    title: "Quests"
    corner: GameButton { objectName: "questsHelp"; visible: root.current !== 2; glyph: "help"; Accessible.name: "Help" }

    Row {
        x: 250
        y: -height
        spacing: 6

        Repeater {
            model: [
                { name: "dailyTab", text: "Daily", glyph: "sunrise" },
                { name: "weeklyTab", text: "Weekly", glyph: "calendar" },
                { name: "achievementsTab", text: "Achievements", glyph: "trophy-cup" }
            ]

            Tab {
                required property var modelData
                required property int index

                objectName: modelData.name
                height: 64
                text: modelData.text
                glyph: modelData.glyph
                alwaysNamed: true
                current: root.current === index
                badge: root.attention[index] ? "!" : ""
                onTapped: root.chosen(index)
            }
        }
        Item { width: 18; height: 1 }
        QuestPointCount { objectName: "dailyPoints" }
        QuestPointCount { objectName: "weeklyPoints" }
    }
    Dock { name: "quests.tab"; anchors.fill: parent }
}
