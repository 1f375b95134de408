import QtQuick
import engine.kit

// A night sky beyond any screen's edge, and the picture of 1024 × 600 pixels in the middle of it.
Item {
    Rectangle {
        x: -2000
        y: -1500
        width: 4000
        height: 3000
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelBottom }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
    Art {
        objectName: "loadingPicture"
        x: -512
        y: -300
        width: 1024
        height: 600
        sprite: "backdrops/title"
        cover: true
        opacity: 0.55
    }
}
