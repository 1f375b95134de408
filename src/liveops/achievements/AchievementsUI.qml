pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The list of achievements, above the count of those claimed.
Panel {
    anchors.fill: parent

    ScrollList {
        id: list
        objectName: "achievements"

        signal claim(int index)

        anchors { fill: parent; margins: 12; bottomMargin: 84 }
        delegate: AchievementItem {
            required property int index

            width: list.width - 12
            onClaimed: list.claim(index)
        }
    }
    Row {
        anchors { left: parent.left; leftMargin: 20; verticalCenter: filters.verticalCenter }
        spacing: 12

        Art { width: 52; sprite: "rewards/trophy" }
        Bar { objectName: "achievementCount"; y: 10; width: 380; height: 32; ramp: "gold" }
    }
    GameButton {
        id: filters
        objectName: "filters"

        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: 180
    }
}
