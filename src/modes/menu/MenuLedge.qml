pragma ComponentBehavior: Bound
import QtQuick
import engine.kit

// The grassy ledge on which the hero and the pet wait for the next battle. Either hops when tapped.
Item {
    id: root

    property string hero
    property string pet

    width: 600
    height: 390

    Art { y: 212; width: 600; height: 240; sprite: "props/ledge" }
    Art { x: 26; y: 130; width: 170; sprite: "props/forest" }
    Art { x: 486; y: 200; width: 96; sprite: "props/rock" }
    MenuIdler { objectName: "menuHero"; x: 146; y: 14; width: 310; sprite: root.hero }
    MenuIdler { objectName: "menuPet"; x: 404; y: 176; width: 144; sprite: root.pet; breathMs: 1300 }
    Dock { name: "menu.idleRewards"; x: 84; y: 222; width: 96; height: 96 }
    Dock { name: "menu.eventFeed"; x: 80; y: 328; width: 440; height: 36 }
}
