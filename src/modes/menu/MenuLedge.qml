pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The grassy ledge on which the hero and the pet wait for the next battle. Either hops when tapped.
Item {
    id: root

    property string hero
    property string pet

    component Idler: Tappable {
        id: idler

        property string sprite
        property int breathMs: 1600

        height: width
        visible: sprite !== ""
        pressedScale: 1
        sound: "tap"
        onTapped: hop.restart()

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: idler.height * 0.83
            width: idler.width * 0.62
            height: idler.width * 0.18
            sprite: "ui/shadow"
            stretch: true
        }
        Art {
            id: body

            width: idler.width
            sprite: idler.sprite
            transform: Scale {
                origin.y: idler.height * 0.92
                yScale: 1.0125 - 0.0125 * Math.cos(Ambient.loop(idler.breathMs) * 2 * Math.PI)
            }
        }
        SequentialAnimation {
            id: hop

            NumberAnimation { target: body; property: "y"; to: -28; duration: 150; easing.type: Easing.OutQuad }
            NumberAnimation { target: body; property: "y"; to: 0; duration: 320; easing.type: Easing.OutBounce }
        }
    }

    width: 600
    height: 390

    Art { y: 212; width: 600; height: 240; sprite: "props/ledge" }
    Art { x: 26; y: 130; width: 170; sprite: "props/forest" }
    Art { x: 486; y: 200; width: 96; sprite: "props/rock" }
    Idler { objectName: "menuHero"; x: 146; y: 14; width: 310; sprite: root.hero }
    Idler { objectName: "menuPet"; x: 404; y: 176; width: 144; sprite: root.pet; breathMs: 1300 }
    Dock { name: "menu.idleRewards"; x: 84; y: 222; width: 96; height: 96 }
    Dock { name: "menu.eventFeed"; x: 80; y: 328; width: 440; height: 36 }
}
