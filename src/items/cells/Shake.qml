import QtQuick

// Rocks `item` to and fro, ever more gently.
SequentialAnimation {
    id: root

    property Item item
    property real strength: 2.5

    NumberAnimation { target: root.item; property: "rotation"; to: root.strength; duration: 50 }
    NumberAnimation { target: root.item; property: "rotation"; to: 0; duration: 650; easing { type: Easing.OutElastic; period: 0.2 } }
}
