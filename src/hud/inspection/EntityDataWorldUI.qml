pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The hit points, status mark, name and turn pointer of a fighter, stacked up from the top of its head.
Item {
    id: root

    // The canvas hangs this far over the head; what it shows is drawn down on the head, as the plates of the art sit.
    property real drop: 0

    property alias name: nameLabel.text
    property int fighter: 0
    property color nameColor: "white"
    property bool hostile: false
    property bool boss: false
    property bool fallen: false
    property bool onTurn: false
    // Up to the top of the screen.
    property int room: 64
    // Somebody stands on the next tile of this row, or of the row behind.
    property bool flanked: false
    property bool backed: false
    // The plate lies over the figure of a fighter further back: it draws slimmer, to show more of that figure, and
    // hangs from a tail over its own head, so that each plate reads as its own fighter's.
    property bool overFighter: false
    // The number, and what the bar shows: a raise of the maximum fills the bar before the number follows.
    property int hitpoints: 0
    property int barValue: 0
    property int maximum: 1
    property bool hasStatuses: false

    readonly property int tileWidth: 96
    readonly property int meterHeight: bar.height
    // A boss keeps its name, over whoever stands behind it: the plates behind make way for its plate.
    readonly property bool nameFits: (boss || !backed) && (!flanked || nameLabel.width < tileWidth) && meterHeight + 16 <= room
    // Follows the hit points late, so that the bar shows what a blow has taken.
    property real recent: barValue
    Behavior on recent {
        enabled: root.visible
        NumberAnimation { duration: 700; easing.type: Easing.InQuart }
    }

    opacity: fallen ? 0 : 1
    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InQuart } }
    transform: Translate { y: root.drop }

    Label {
        id: nameLabel

        objectName: "name" + root.fighter
        x: -Math.round(width / 2)
        y: bar.y + bar.height - root.meterHeight - height + 2
        visible: opacity > 0
        opacity: root.nameFits ? 1 : 0
        size: Theme.fontSmall
        weight: Font.Bold
        color: Qt.tint(root.nameColor, "#70ffffff")
        outline: 2

        Behavior on opacity { NumberAnimation { duration: Theme.changeMs } }
    }
    // Over the name rather than a fixed three units above the feet: there it would cover the name and hit points of
    // a fighter of common height, and stand inside a tall one.
    TurnPointer {
        y: nameLabel.y + (root.nameFits && root.name ? 4 : nameLabel.height - 2)
        scale: root.overFighter ? 0.7 : 1
        visible: root.onTurn
    }
    Rectangle {
        objectName: "tail" + root.fighter
        x: -width / 2
        y: bar.y + bar.height - height / 2 - 1
        width: 13
        height: width
        rotation: 45
        color: Theme.ramps[bar.ramp][1]
        border { width: 2; color: Theme.ink }
        visible: root.overFighter
    }
    Bar {
        id: bar

        objectName: "plate" + root.fighter
        x: -width / 2
        y: Math.max(0, root.meterHeight + 4 - root.room) - height
        width: (root.boss ? 104 : 66) - (root.overFighter ? 10 : 0)
        height: root.overFighter ? 12 : 15
        eased: false
        ramp: root.hostile ? "red" : "green"
        maximum: root.maximum
        value: Math.max(root.barValue, root.recent)
        preview: value - root.barValue
        text: root.hitpoints
    }
    // Hangs on the bar while the fighter has statuses.
    Badge {
        objectName: "statusMark" + root.fighter
        anchors { left: bar.right; leftMargin: -6; verticalCenter: bar.verticalCenter }
        height: 20
        visible: root.hasStatuses
        text: "!"
        ramp: "gold"
    }
}
