import QtQuick
import engine.kit

// Widgets with words close by on some sides, and the screen's edge on others.
Item {
    anchors.fill: parent

    // A reward in a row: its name below, a neighbour to the left and the title above.
    Label { x: 380; y: 116; width: 200; text: "First Steps" }
    Label { x: 270; y: 236; text: "50 gold" }
    Rectangle { objectName: "sword"; x: 400; y: 200; width: 96; height: 96; color: "grey" }
    Label { x: 386; y: 300; width: 124; horizontalAlignment: Text.AlignHCenter; text: "Recruit's Sword" }

    // In the lower right corner, beside another button.
    Label { x: 860; y: 570; text: "Filters" }
    Rectangle { objectName: "activate"; x: 1000; y: 560; width: 270; height: 60; color: "green" }

    // In the upper right corner, beside a counter.
    Label { x: 1040; y: 20; text: "80/80" }
    Rectangle { objectName: "hero"; x: 1160; y: 8; width: 110; height: 52; color: "blue" }

    // At the end of a row, with a button beside it, the next row below and the row's name further away.
    Label { x: 420; y: 450; text: "Stage 1" }
    Tappable { objectName: "battle"; x: 600; y: 430; width: 160; height: 60 }
    Tappable { x: 780; y: 430; width: 56; height: 56 }
    Tappable { x: 400; y: 500; width: 380; height: 50 }

    // In the middle of a grid of buttons, where every side has another.
    Repeater {
        model: 9

        Tappable {
            required property int index

            objectName: index === 4 ? "cell" : ""
            x: 60 + index % 3 * 68
            y: 330 + Math.floor(index / 3) * 68
            width: 60
            height: 60
        }
    }

    // With room on every side.
    Rectangle { objectName: "lone"; x: 950; y: 260; width: 80; height: 60; color: "teal" }

    // Along the top edge, with words on its left and below it, and room on its right.
    Label { x: 560; y: 35; text: "Gems 120" }
    Label { x: 650; y: 100; width: 150; text: "Daily chest" }
    Rectangle { objectName: "crowded"; x: 700; y: 20; width: 80; height: 60; color: "purple" }

    // Against the left edge.
    Rectangle { objectName: "edge"; x: 4; y: 150; width: 60; height: 60; color: "brown" }

    // Grows in from nothing.
    Rectangle { objectName: "growing"; x: 700; y: 300; width: 96; height: 96; scale: 0; color: "gold" }
}
