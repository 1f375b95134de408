import QtQuick
import engine.kit

// A large skill card over a dimmed screen; a tap anywhere puts it away.
Item {
    id: root

    signal closed

    anchors.fill: parent
    onVisibleChanged: if (visible) popIn.restart()

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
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
    NumberAnimation {
        id: popIn

        target: card
        property: "scale"
        from: 0.6
        to: 1
        duration: Theme.changeMs
        easing.type: Easing.OutBack
    }
}
