import QtQuick
import engine.kit

// A ray from the caster that flickers and thins out.
Effect {
    id: root

    duration: 520

    Item {
        x: root.fromX
        y: root.chest + root.fromY
        rotation: Math.atan2(-root.fromY, -root.fromX) * 180 / Math.PI

        Art {
            y: -height / 2
            width: 256
            height: 72
            stretch: true
            sprite: root.dyed("beam")
            transform: Scale {
                origin.y: 36
                xScale: Math.hypot(root.fromX, root.fromY) / 256 * root.easeOut(root.span(0, 0.25))
                yScale: (1 - root.span(0.6, 1)) * (0.9 + 0.15 * Math.sin(root.t * 40))
            }
        }
    }
    Blast { effect: root; progress: root.span(0.15, 1); size: 84 }
}
