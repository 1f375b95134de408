import QtQuick
import engine.kit
import entities.figure
import rewards.tile

// A hero on a plinth under an arch, who sparkles when their look changes.
Item {
    id: root

    property string hero
    property string pet
    property string caption
    // Whether only the hero's first appearance sparkles, rather than every change of look.
    property bool sparklesOnce: false
    property bool sparkled: false

    width: 320
    height: 456
    onHeroChanged: {
        if (!visible || (sparklesOnce && sparkled))
            return
        sparkled = true
        sparks.burst()
    }

    Art { x: 16; y: 30; width: 288; height: 360; sprite: "ui/arch" }
    Art { x: 16; y: 338; width: 288; height: 116; sprite: "props/plinth" }
    Figure { x: -10; y: 70; width: 340; sprite: root.hero }
    Figure { x: 196; y: 290; width: 128; visible: root.pet !== ""; sprite: root.pet; facingRight: false }
    Sparks { id: sparks; x: 160; y: 240; reach: 190 }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; visible: text !== ""; text: root.caption }
}
