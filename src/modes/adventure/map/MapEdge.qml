import QtQuick
import engine.kit

// An arrow at an edge of the map beyond which it goes on, that asks for the next island that way.
ArrowButton {
    required property Flickable map

    signal step(int by)

    anchors.verticalCenter: parent.verticalCenter
    width: 64
    visible: map.interactive && (forwards ? map.contentX < map.contentWidth - map.width - 1 : map.contentX > 1)
    onTapped: step(forwards ? 1 : -1)
}
