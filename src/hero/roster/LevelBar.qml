import QtQuick
import engine.kit

// A generation or a level, on the way from 1 to 10. It climbs from `start` a step each frame. Without an `owner` it
// climbs whenever the level changes to one that it does not show yet; with one, whenever the owner changes, while a
// new level of the same owner shows at once.
Bar {
    id: root

    property int level: 1
    // How far it climbs in a frame, at sixty frames a second.
    property real stepPerFrame: 0.1
    property real start: 1
    // The left end of the bar.
    property real lowest: 1
    property string owner
    property real progress: 1
    // The level that the bar was last told of, kept apart from the binding of `level`.
    property int shownLevel: 1
    readonly property real target: Math.min(level, 10)
    readonly property real climbed: start + (target - start) * progress

    function climb() {
        climbing.stop()
        climbing.duration = Math.max(0, target - start) / stepPerFrame * 1000 / 60
        progress = 0
        climbing.start()
    }

    maximum: 10 - lowest
    value: climbed - lowest
    eased: false
    ramp: level < 10 ? "blue" : "gold"
    onLevelChanged: {
        const shown = start + (Math.min(shownLevel, 10) - start) * progress
        shownLevel = level
        if (owner === "" && Math.floor(shown) !== target)
            climb()
    }
    onOwnerChanged: {
        if (owner !== "")
            climb()
    }
    Component.onCompleted: {
        shownLevel = level
        if (owner !== "" || target > start)
            climb()
    }

    NumberAnimation { id: climbing; target: root; property: "progress"; from: 0; to: 1 }
}
