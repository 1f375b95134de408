import QtQuick
import engine.kit

// The left half of the third row of the settings screen's account section.
Item {
    GameButton { objectName: "joinCommunity"; y: 136; width: 276; ramp: "violet"; text: "Community"; glyph: "chat-bubble" }
}
