import QtQuick
import hero.builds

// The hero and their pet, between the slots of the hero menu.
HeroStand {
    anchors.centerIn: parent
    sparklesOnce: true
    scale: parent ? Math.min(1.08, parent.height / height) : 1
}
