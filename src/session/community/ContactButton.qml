import QtQuick
import engine.kit

// The left half of the second row of the settings screen's account section.
Item {
    GameButton { objectName: "contactUs"; y: 68; width: 276; text: "Contact us"; glyph: "envelope" }
}
