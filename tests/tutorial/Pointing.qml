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

    // Grows in from nothing.
    Rectangle { objectName: "growing"; x: 700; y: 300; width: 96; height: 96; scale: 0; color: "gold" }
}
