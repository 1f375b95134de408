import QtQuick

// The gold and gems counters that currency flies to.
Item {
    anchors.fill: parent

    Item { objectName: "goldCounter"; x: 900; y: 10; width: 144; height: 56 }
    Item { objectName: "gemsCounter"; x: 1100; y: 10; width: 144; height: 56 }
}
