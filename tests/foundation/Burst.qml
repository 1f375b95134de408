import QtQuick
import engine.quick

// Half-clear bursts in front of, and inside, tinted sprites, for the test of copying a sprite's colour.
Item {
    SpriteItem {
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
