import QtQuick
import engine.quick

// Half-clear bursts in front of, and inside, tinted sprites, for the test of copying a sprite's colour; the halo also
// dissolves in, for the test of that.
Item {
    SpriteItem {
        property real dissolveProgress: 0
        property bool dissolving: false

        objectName: "halo"
        width: 64
        height: 64
        tint: "#c966ff"

        SpriteItem {
            tint: "#ffd24a"

            Item {
                Item {
                    property color color: "#80ffffff"

                    objectName: "innerBurst"
                }
            }
        }
        Item {
            property color color: "#80ffffff"

            objectName: "haloBurst"
        }
    }
    Item {
        property color color: "#80ffffff"

        objectName: "burst"
    }
}
