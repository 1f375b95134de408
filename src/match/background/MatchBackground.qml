import QtQuick
import engine.kit

// The landscape behind the board.
Art {
    anchors.fill: parent
    cover: true
}
