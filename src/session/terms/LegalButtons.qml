import QtQuick
import engine.kit

// The right half of the second row of the settings screen's account section.
Row {
    x: 284
    y: 68
    spacing: Theme.gap

    GameButton { objectName: "terms"; width: 134; text: "Terms" }
    GameButton { objectName: "privacy"; width: 134; text: "Privacy" }
}
