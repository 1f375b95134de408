import QtQuick
import engine.kit

// A large skill card over a dimmed screen; a tap anywhere puts it away.
Item {
    id: root

    signal closed

    anchors.fill: parent
    onVisibleChanged: if (visible) popIn.restart()

    Scrim {
        opacity: 0.78

        Blocker { onClicked: root.closed() }
    }
    SkillCard {
        id: card

        objectName: "zoomedCard"
        anchors.centerIn: parent
        width: 420
        height: 470
        textSize: Theme.fontBody + 2
    }
    GameButton {
        objectName: "closeZoomedCard"
        anchors { left: card.right; top: card.top; leftMargin: Theme.gap }
        width: 64
        height: 64
        ramp: "red"
        glyph: "cross-mark"
        Accessible.name: "Close"
        onTapped: root.closed()
    }
    PopIn { id: popIn; target: card; from: 0.6 }
}
