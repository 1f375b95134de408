import QtQuick
import engine.kit

// A hint that drops in from the top edge, and stays until it is tapped or the turn ends.
Tappable {
    id: root
    objectName: "closeGuide"

    x: (parent.width - width) / 2
    y: -height
    width: 660
    height: 80

    Panel { anchors.fill: parent; ornate: true }
    Glyph { x: 20; y: 16; width: 48; name: "info"; ramp: "gold" }
    Label { objectName: "guideText"; x: 80; width: parent.width - 140; height: parent.height; size: 22 }
    Badge { x: parent.width - 48; y: 25; height: 30; glyph: "cross-mark" }
    NumberAnimation { objectName: "match_guide_show"; target: root; property: "y"; to: 14; duration: 320; easing.type: Easing.OutBack }
    NumberAnimation { objectName: "match_guide_hide"; target: root; property: "y"; to: -90; duration: 200; easing.type: Easing.InCubic }
}
