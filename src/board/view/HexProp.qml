import QtQuick
import engine.kit

// What stands on a tile: scenery, an ore or a map object. The origin is at its foot.
Item {
    id: root

    property string sprite
    property color tint: "white"
    // Its kind's scale, about its foot.
    property real scaleX: 1
    property real scaleY: 1
    // Seen through while a skill is aimed.
    property bool isShaded: false
    // It fades when it can be walked into.
    property int moveCost: 0

    function hit() { shake.restart() }
    function collapse() { fall.restart() }

    onSpriteChanged: {
        fall.stop()
        if (visible)
            rise.restart()
    }
    onVisibleChanged: if (visible) rise.restart()

    Item {
        id: pivot

        opacity: root.isShaded ? 0.5 : root.moveCost > 0 ? 0.55 : 1

        Art {
            id: art

            x: -width / 2; y: 6 - height * 236 / 256; width: 122; sprite: root.sprite; tint: root.tint
            transform: Scale { origin.x: art.width / 2; origin.y: art.height * 236 / 256 - 6; xScale: root.scaleX; yScale: root.scaleY }
        }
    }
    // Exactly over the ground's own badge, which the prop would hide.
    MoveCostBadge { cost: root.moveCost; drop: -16 }
    PopIn { id: rise; target: pivot; from: 0.3; duration: 320 }
    NumberAnimation { id: fall; target: pivot; property: "scale"; to: 0; duration: 380; easing.type: Easing.InBack }
    SequentialAnimation {
        id: shake

        NumberAnimation { target: pivot; property: "rotation"; to: 9; duration: 50 }
        NumberAnimation { target: pivot; property: "rotation"; to: 0; duration: 420; easing.type: Easing.OutElastic }
    }
}
