import QtQuick
import engine.kit

// A generation or a level, on the way from 1 to 10, which climbs from `start` a step each frame. A grid's bar climbs
// when its owner reaches a level that it does not show yet, and shows another owner at once; a details bar climbs for
// each new owner and shows a new level of the same one at once.
Bar {
    id: root

    // Whom the bar shows and at what level, in one binding so that both change together.
    property var shows: ({owner: "", level: 1})
    property bool climbsForNewOwner: false
    // How far it climbs in a frame, at sixty frames a second.
    property real stepPerFrame: 0.1
    property real start: 1
    // The left end of the bar.
    property real lowest: 1
    property string shownOwner
    property real progress: 1
    readonly property int level: shows.level ?? 1
    readonly property real target: Math.min(level, 10)
    property real climbFrom: start
    // The level that the bar was last told of, kept apart from the binding of `level`.
    property real shownTarget: 1
    readonly property real climbed: climbFrom + (target - climbFrom) * progress

    function climb() {
        climbing.stop()
        climbFrom = start
        climbing.duration = Math.max(0, target - start) / stepPerFrame * 1000 / 60
        progress = 0
        climbing.start()
    }

    function settle() {
        climbing.stop()
        progress = 1
    }

    function follow(isNew: bool) {
        const shown = climbFrom + (shownTarget - climbFrom) * progress
        const owner = shows.owner ?? ""
        const isNewOwner = owner !== shownOwner
        if (!isNew && !isNewOwner && target === shownTarget)
            return
        shownTarget = target
        shownOwner = owner
        if (isNew || (isNewOwner && climbsForNewOwner))
            climb()
        else if (isNewOwner || climbsForNewOwner || Math.floor(shown) === target)
            settle()
        else
            climb()
    }

    maximum: 10 - lowest
    value: climbed - lowest
    eased: false
    ramp: level < 10 ? "blue" : "gold"
    onShowsChanged: follow(false)
    Component.onCompleted: follow(true)

    NumberAnimation { id: climbing; target: root; property: "progress"; from: 0; to: 1 }
}
