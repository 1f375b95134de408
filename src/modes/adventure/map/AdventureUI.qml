pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The map: a chain of islands that scrolls sideways, before the land of the island in the middle.
Page {
    id: root

    property int progress: 0
    property bool heroHasNews: false
    readonly property real scroll: map.visibleArea.xPosition
    readonly property int stride: 400
    readonly property int lead: 40
    readonly property int middle: Math.max(0, Math.min(regions.count - 1, (map.contentX + map.width / 2 - lead) / stride))
    readonly property string land: regions.rows[middle]?.backdrop ?? ""

    function restoreScroll(position: real) { map.contentX = position * map.contentWidth }
    function centreOnNext(by: int) { centreOn(Math.max(0, Math.min(regions.count - 1, middle + by))) }
    function centreOn(index: int) {
        const wanted = lead + (index + 0.5) * stride - map.width / 2
        map.contentX = Math.max(0, Math.min(map.contentWidth - map.width, wanted))
    }

    title: "Adventure"
    backdrop: ""
    onLandChanged: {
        backdrop = nextLand.sprite || land
        nextLand.sprite = land
        fadeToLand.restart()
    }
    corner: [
        Dock { name: "adventure.notices"; width: childrenRect.width; height: 56 },
        Row {
            y: 14
            spacing: 8

            Label { height: 30; text: "Explored"; size: 14; color: Theme.textMuted }
            Bar { width: 160; height: 30; ramp: "gold"; value: root.progress; text: root.progress + " %" }
        },
        Dock { name: "adventure.energy"; width: 144; height: 56 },
        GameButton {
            objectName: "adventureHero"
            y: -4
            text: "Hero"
            glyph: "open-book"

            Badge { x: parent.width - 20; y: -6; visible: root.heroHasNews; text: "!" }
        }
    ]

    Art {
        id: nextLand

        x: -parent.x
        y: -parent.y
        width: root.width
        height: root.height
        cover: true

        NumberAnimation on opacity { id: fadeToLand; running: false; from: 0; to: 1; duration: 450 }
    }

    Flickable {
        id: map

        anchors.fill: nextLand
        contentWidth: 2 * root.lead + regions.count * root.stride
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: !regionDock.inUse

        WheelHandler {
            enabled: map.interactive
            onWheel: wheel => map.flick((wheel.angleDelta.x + wheel.angleDelta.y) * 10, 0)
        }

        Rows {
            id: regions
            objectName: "regions"

            signal picked(int index)

            RegionIsland {
                id: island

                required property int index
                readonly property real rise: Math.round(root.height * 0.085) * (index % 2 ? 1 : -1)

                objectName: "region" + row.key
                x: root.lead + index * root.stride + (root.stride - width) / 2
                y: Math.round((root.height - height) / 2) + 28 - rise
                trail: index > 0 ? Qt.point(-root.stride, 2 * rise) : Qt.point(0, 0)
                moving: map.interactive
                onTapped: regions.picked(index)
            }
        }
    }

    // Under the title, the land of the island in the middle, whose backdrop stands behind the map.
    Label {
        objectName: "landName"
        x: 104 - Theme.margin
        y: -26
        text: regions.rows[root.middle]?.land ?? ""
        size: 20
        outline: 2.5
    }
    // The map goes on beyond the screen: an arrow at each edge that has more, which also takes the map there.
    MapEdge { objectName: "mapBack"; x: Theme.margin; map: map; onStep: by => root.centreOnNext(by) }
    MapEdge { objectName: "mapForwards"; x: root.width - width - Theme.margin; forwards: true; map: map; onStep: by => root.centreOnNext(by) }

    Dock {
        id: regionDock

        readonly property bool inUse: visibleChildren.length > 0

        name: "adventure.region"
        anchors.fill: parent
    }
}
