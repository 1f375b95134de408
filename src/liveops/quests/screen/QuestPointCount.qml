import QtQuick
import engine.kit

// The points of a kind of quest, beside the tabs.
Amount {
    anchors.verticalCenter: parent.verticalCenter
    size: Theme.fontHeading
    color: Theme.textGold
}
