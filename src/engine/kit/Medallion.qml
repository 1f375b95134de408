import QtQuick

// A hexagonal menu entry with its caption below, or beside it. `badge` is a count or "!" that calls for attention;
// `highlighted` lights it up while there is something to do inside.
Tappable {
    id: root

    property string text
    property string sprite
    property string badge
    property bool beside: false
    property bool locked: false
    property bool highlighted: false
    property int size: 72

    implicitWidth: beside ? size + 4 + caption.implicitWidth : size
    implicitHeight: beside ? size : size + 14
    Accessible.role: Accessible.Button
    Accessible.name: text
    // Standing in a grid, a tap on the clear corners of the hexagon passes through to its neighbours; the caption below
    // takes taps on its whole box. An entry with its caption beside it takes them on its whole box.
    containmentMask: beside ? null : hexagonMask

    QtObject {
        id: hexagonMask

        function contains(point: point): bool {
            const inArt = root.mapToItem(medallion, point)
            const inSquare = inArt.x >= 0 && inArt.y >= 0 && inArt.x < medallion.width && inArt.y < medallion.height
            return point.x >= 0 && point.y >= 0 && point.x < root.width && point.y < root.height
                    && (!inSquare || medallion.contains(inArt))
        }
    }

    Art {
        objectName: root.objectName ? root.objectName + "Highlight" : ""
        anchors.centerIn: medallion
        width: root.size * 1.8
        visible: root.highlighted
        // It breathes on the idle clock, so that a still menu is not drawn again for it every frame.
        opacity: 0.8 - 0.2 * Math.cos(Ambient.loop(1800) * 2 * Math.PI)
        sprite: "ui/glow-white"
        tint: Theme.textGold
    }
    Art {
        id: medallion

        width: root.size
        sprite: "ui/medallion"
        alphaHitThreshold: 0.5

        Art {
            anchors.centerIn: parent
            width: Math.round(root.size * 0.29) * 2
            sprite: root.sprite
            grey: root.locked
        }
        Badge {
            objectName: root.objectName ? root.objectName + "Badge" : ""
            x: parent.width - width + 2
            y: -2
            visible: root.badge !== ""
            text: root.badge
        }
    }
    Label {
        id: caption

        x: root.beside ? root.size + 4 : Math.round((root.size - width) / 2)
        y: root.beside ? Math.round((root.size - height) / 2) + 8 : root.size - 10
        text: root.text
        title: root.beside
        size: root.beside ? Theme.fontHeading - 2 : Theme.fontSmall + 2
        color: root.locked ? Theme.textMuted : Theme.text
        outline: 2
    }
}
