import QtQuick
import engine.kit

// A hint that slides into the right margin, where it covers no tile, and stays until it is tapped or the turn ends.
Tappable {
    id: root
    objectName: "closeGuide"

    property real shown: 0

    x: parent.width - shown * (width + 8)
    y: 170
    width: 182
    height: 164

    Panel { anchors.fill: parent; ornate: true }
    Glyph { x: 16; y: 12; width: 36; name: "info"; ramp: "gold" }
    Badge { x: parent.width - 44; y: 15; height: 30; glyph: "cross-mark" }
    Label { objectName: "guideText"; x: 16; y: 54; width: parent.width - 30; height: parent.height - 64; wrap: true; size: 19 }
    NumberAnimation { objectName: "match_guide_show"; target: root; property: "shown"; to: 1; duration: 320; easing.type: Easing.OutBack }
    NumberAnimation { objectName: "match_guide_hide"; target: root; property: "shown"; to: 0; duration: 200; easing.type: Easing.InCubic }
}
