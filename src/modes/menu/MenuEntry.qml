import QtQuick
import engine.kit

// A feature's medallion in the main menu, sized and captioned as its dock wants.
Medallion {
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    beside: parent?.captionBeside ?? false
    size: beside ? 78 : 66
}
